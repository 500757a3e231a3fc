#pragma once
#include <optional>
#include <string>

#include "platform/Graphics.h"

namespace kalmor {

// The sixel image of the page fitted to width x height pixels, drawn by the
// sixel module, loaded at the first picture; nothing when the module cannot
// be loaded or fails.
std::optional<std::string> sixelPicture(const GraphicsPage& page, int width, int height);

}  // namespace kalmor
