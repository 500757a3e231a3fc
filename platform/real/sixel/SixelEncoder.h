#pragma once
#include <string>
#include <vector>

namespace kalmor {

// The sixel image of a two-colour picture (one byte, 0 or 1, a pixel, row by
// row): white on black, as the graphics mode showed it.
std::string sixelImage(const std::vector<unsigned char>& pixels, int width, int height);

}  // namespace kalmor
