// The sixel module: the drawing of a sixel picture with its libraries
// (libsixel, FreeType for the labels), which the program loads at its first
// sixel picture rather than at its start.
#include "platform/real/sixel/SixelModule.h"

#include <exception>
#include <type_traits>

#include "platform/real/sixel/ScaledPicture.h"
#include "platform/real/sixel/SixelEncoder.h"

extern "C" [[gnu::visibility("default")]] bool kalmorSixelPicture(const kalmor::GraphicsPage& page, int width,
                                                                  int height, std::string& image) noexcept {
    try {
        image = kalmor::sixelImage(kalmor::scaledPicture(page, width, height), width, height);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(&kalmorSixelPicture), kalmor::SixelModuleEntry>);
