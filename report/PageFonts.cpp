#include "report/PageFonts.h"

#include <pango/pangocairo.h>

namespace kalmor::report {

// Kept for the life of the process, as fontconfig keeps its own caches.
// Each made by the first thread that asks for it, so that two threads each
// loading one weight make their maps at the same time.
PangoFontMap* pageFontMap(bool bold) {
    if (bold) {
        static PangoFontMap* const boldMap = pango_cairo_font_map_new();
        return boldMap;
    }
    static PangoFontMap* const regularMap = pango_cairo_font_map_new();
    return regularMap;
}

}  // namespace kalmor::report
