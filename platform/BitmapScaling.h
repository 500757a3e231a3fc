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

// Along one axis of a picture of pictureSize pixels resampled to `size`, for
// each picture position p from 0 to pictureSize: the first scaled pixel that
// stands for picture pixels from p on only (entry pictureSize is `size`). The
// scaled pixels standing for a run of picture pixels [a, b) are [edges[a], edges[b]).
std::vector<int> scaledEdges(int size, int pictureSize);

// The scaled pixel that shows picture pixel p: the one starting there, or else
// the one covering it.
int scaledPixelShowing(const std::vector<int>& edges, int p);

// The 30x80 text cells (row-major) that the page's labels take.
std::vector<bool> labelCells(const GraphicsPage& page);

}  // namespace kalmor
