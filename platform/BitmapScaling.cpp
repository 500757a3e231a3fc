#include "platform/BitmapScaling.h"

namespace kalmor {

std::vector<unsigned char> scaledPixels(const Bitmap& bitmap, int width, int height,
                                        const std::vector<bool>& skippedCells) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height, 0);
    if (width <= 0 || height <= 0) return pixels;
    for (int y = 0; y < graphicsHeight; ++y) {
        const int cellRow = y / graphicsCellHeight;
        const int targetY = y * height / graphicsHeight;
        for (int x = 0; x < graphicsWidth; ++x) {
            if (!bitmap.pixel(x, y)) continue;
            if (!skippedCells.empty() && skippedCells[cellRow * graphicsTextColumns + x / graphicsCellWidth]) continue;
            pixels[static_cast<std::size_t>(targetY) * width + x * width / graphicsWidth] = 1;
        }
    }
    return pixels;
}

}  // namespace kalmor
