#include "platform/real/SixelPicture.h"

#include "platform/real/LoadedPart.h"
#include "platform/real/sixel/SixelModule.h"

namespace kalmor {

std::optional<std::string> sixelPicture(const GraphicsPage& page, int width, int height) {
    std::string failure;
    const auto draw = reinterpret_cast<SixelModuleEntry>(partSymbol(sixelModuleFile, sixelModuleEntry, failure));
    if (draw == nullptr) return std::nullopt;
    std::string image;
    if (!draw(page, width, height, image)) return std::nullopt;
    return image;
}

}  // namespace kalmor
