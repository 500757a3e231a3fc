#include "platform/BitmapScaling.h"

namespace kalmor {
namespace {

struct SourceSpan {
    int first;
    int last;
};

// The picture pixels, along one axis, that each of the `size` scaled pixels stands for:
// reduced, those that fall in it; enlarged, the one it lies in.
std::vector<SourceSpan> sourceSpans(int size, int pictureSize) {
    std::vector<SourceSpan> spans(static_cast<std::size_t>(size));
    for (int target = 0; target < size; ++target) {
        if (size > pictureSize) {
            const int source = target * pictureSize / size;
            spans[target] = {source, source};
        } else {
            spans[target] = {(target * pictureSize + size - 1) / size, ((target + 1) * pictureSize + size - 1) / size - 1};
        }
    }
    return spans;
}

}  // namespace

std::vector<unsigned char> scaledPixels(const Bitmap& bitmap, int width, int height,
                                        const std::vector<bool>& skippedCells) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height, 0);
    if (width <= 0 || height <= 0) return pixels;
    const auto shown = [&](int x, int y) {
        if (!bitmap.pixel(x, y)) return false;
        return skippedCells.empty() ||
               !skippedCells[(y / graphicsCellHeight) * graphicsTextColumns + x / graphicsCellWidth];
    };
    const std::vector<SourceSpan> columns = sourceSpans(width, graphicsWidth);
    const std::vector<SourceSpan> rows = sourceSpans(height, graphicsHeight);
    for (int targetY = 0; targetY < height; ++targetY)
        for (int targetX = 0; targetX < width; ++targetX) {
            bool set = false;
            for (int y = rows[targetY].first; y <= rows[targetY].last && !set; ++y)
                for (int x = columns[targetX].first; x <= columns[targetX].last && !set; ++x) set = shown(x, y);
            if (set) pixels[static_cast<std::size_t>(targetY) * width + targetX] = 1;
        }
    return pixels;
}

std::vector<int> scaledEdges(int size, int pictureSize) {
    const std::vector<SourceSpan> spans = sourceSpans(size < 0 ? 0 : size, pictureSize);
    std::vector<int> edges(static_cast<std::size_t>(pictureSize) + 1, static_cast<int>(spans.size()));
    int target = static_cast<int>(spans.size());
    for (int p = pictureSize - 1; p >= 0; --p) {
        while (target > 0 && spans[target - 1].first >= p) --target;
        edges[p] = target;
    }
    return edges;
}

int scaledPixelShowing(const std::vector<int>& edges, int p) {
    return edges[p] < edges[p + 1] ? edges[p] : edges[p + 1] - 1;
}

std::vector<bool> labelCells(const GraphicsPage& page) {
    std::vector<bool> cells(graphicsTextRows * graphicsTextColumns, false);
    for (const GraphicsLabel& label : page.labels) {
        if (label.row < 1 || label.row > graphicsTextRows) continue;
        for (std::size_t i = 0; i < label.text.size(); ++i) {
            const int column = label.column + static_cast<int>(i);
            if (column < 1 || column > graphicsTextColumns) continue;
            cells[(label.row - 1) * graphicsTextColumns + column - 1] = true;
        }
    }
    return cells;
}

}  // namespace kalmor
