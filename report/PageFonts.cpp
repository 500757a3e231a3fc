#include "report/PageFonts.h"

#include <pango/pangocairo.h>

namespace kalmor::report {

// Kept for the life of the process, as fontconfig keeps its own caches.
PangoFontMap* pageFontMap() {
    static PangoFontMap* const map = pango_cairo_font_map_new();
    return map;
}

}  // namespace kalmor::report
