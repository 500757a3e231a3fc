#pragma once
#include <string>

#include "platform/Graphics.h"

namespace kalmor::calc {

// Writes the picture as a one-bit PNG (white background, black lines), each
// pixel made scale x scale. Failures throw std::runtime_error.
void writePng(const Bitmap& bitmap, int scale, const std::string& path);

}  // namespace kalmor::calc
