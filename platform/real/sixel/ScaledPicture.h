#pragma once
#include <vector>

#include "platform/Graphics.h"

namespace kalmor {

// The page as a picture of width x height pixels (one byte, 0 or 1, a pixel,
// row by row) for the screen: the bitmap resampled without its label cells
// (scaledPixels), and the labels drawn again at that size in the cells they
// take there, so that they stay legible. Enlarged by a whole factor, a label is
// its 8x16 glyphs enlarged; reduced, it is drawn in the largest small font that
// fits the reduced cells, where merging the glyphs' pixels would blur them.
std::vector<unsigned char> scaledPicture(const GraphicsPage& page, int width, int height);

}  // namespace kalmor
