#pragma once
#include <pango/pango.h>

namespace kalmor::report {

// The font map of every page's texts in one weight (bold or not), whichever
// thread draws the page (pango's default map is one for each thread): fonts
// loaded while the calculations run are those the page uses. A map is used by
// one thread at a time, so that the two weights' fonts can be loaded on two
// threads at once; pages are drawn one at a time.
PangoFontMap* pageFontMap(bool bold);

}  // namespace kalmor::report
