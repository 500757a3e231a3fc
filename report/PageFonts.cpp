#include "report/PageFonts.h"

#include <pango/pangocairo.h>

namespace kalmor::report {

// Kept for the life of the process, as fontconfig keeps its own caches.
PangoFontMap* pageFontMap(bool bold) {
    static PangoFontMap* const regularMap = pango_cairo_font_map_new();
    static PangoFontMap* const boldMap = pango_cairo_font_map_new();
    return bold ? boldMap : regularMap;
}

}  // namespace kalmor::report
