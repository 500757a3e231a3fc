#pragma once
#include <pango/pango.h>

namespace kalmor::report {

// The one font map of every page the process draws, on whichever thread it
// draws it (pango's default map is one for each thread): fonts matched and
// loaded while the calculations run on another thread are those the page
// uses. Pages are drawn one at a time.
PangoFontMap* pageFontMap();

}  // namespace kalmor::report
