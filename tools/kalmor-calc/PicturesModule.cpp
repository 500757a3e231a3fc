// The pictures module of kalmor-calc: the report library with cairo, pango
// and libpng, loaded by the program only when a picture is asked for.
#include "tools/kalmor-calc/PicturesModule.h"

#include <type_traits>

#include "tools/kalmor-calc/DrawnPictures.h"

extern "C" [[gnu::visibility("default")]] kalmor::calc::Pictures* kalmorCalcPictures() {
    static kalmor::calc::DrawnPictures pictures;
    return &pictures;
}

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(&kalmorCalcPictures), kalmor::calc::PicturesModuleEntry>);
