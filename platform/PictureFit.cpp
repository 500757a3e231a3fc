#include "platform/PictureFit.h"

#include <algorithm>

#include "platform/Graphics.h"

namespace kalmor {
namespace {

constexpr int largestFactor = 8;

// The offset, in whole cells, that centres `size` pixels in `room` pixels.
int centredCells(int room, int size, int cell) {
    const int free = room - size;
    return std::min((free / 2 + cell / 2) / cell, free / cell);
}

}  // namespace

PictureSize largestFourThree(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const long long wide = static_cast<long long>(width) * graphicsHeight;
    const long long tall = static_cast<long long>(height) * graphicsWidth;
    if (wide >= tall) return {static_cast<int>(tall / graphicsHeight), height};
    return {width, static_cast<int>(wide / graphicsWidth)};
}

std::optional<SixelPlacement> placeSixelPicture(const WindowPixels& window) {
    if (window.rows < 2 || window.columns < 1) return std::nullopt;
    const int cellWidth = window.width / window.columns;
    const int cellHeight = window.height / window.rows;
    if (cellWidth < 1 || cellHeight < 1) return std::nullopt;
    const int roomWidth = cellWidth * window.columns;
    const int roomHeight = cellHeight * (window.rows - 1);
    PictureSize size = largestFourThree(roomWidth, roomHeight);
    const int factor = std::min({largestFactor, size.width / graphicsWidth, size.height / graphicsHeight});
    if (factor >= 1) size = {graphicsWidth * factor, graphicsHeight * factor};
    if (size.width < 1 || size.height < 1) return std::nullopt;
    return SixelPlacement{size, centredCells(roomHeight, size.height, cellHeight),
                          centredCells(roomWidth, size.width, cellWidth)};
}

}  // namespace kalmor
