#pragma once
#include <string>

#include "platform/Graphics.h"

namespace kalmor::report {

// The picture as the bytes of a one-bit PNG (white background, black lines),
// each pixel made scale x scale.
std::string encodePng(const Bitmap& bitmap, int scale);

}  // namespace kalmor::report
