#pragma once
#include <vector>

#include "platform/Graphics.h"

namespace kalmor {

// The 640x480 picture resampled to width x height pixels, one byte (0 or 1) a
// pixel, row by row. A pixel is set when any picture pixel it covers is set, so
// that thin lines survive a reduction; enlarged, every pixel a picture pixel
// covers is set, so that lines keep no gaps. Pixels of the 30x80 text cells marked in
// skippedCells (row-major, 30*80 entries, or empty for none) are left out.
std::vector<unsigned char> scaledPixels(const Bitmap& bitmap, int width, int height,
                                        const std::vector<bool>& skippedCells = {});

}  // namespace kalmor
