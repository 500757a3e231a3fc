#pragma once
#include <string>

#include "platform/Graphics.h"

namespace kalmor {

// The sixel module's one entry: the sixel image of the page fitted to width x
// height pixels (ScaledPicture, then SixelEncoder) put in `image`; false when
// libsixel fails. Nothing is thrown across it: the program has its own copy
// of the C++ library.
inline constexpr const char* sixelModuleFile = "kalmor-sixel.so";
inline constexpr const char* sixelModuleEntry = "kalmorSixelPicture";
using SixelModuleEntry = bool (*)(const GraphicsPage& page, int width, int height, std::string& image) noexcept;

}  // namespace kalmor
