#include "platform/BrailleView.h"

#include "platform/BitmapScaling.h"
#include "platform/Cp850.h"

namespace kalmor {
namespace {

constexpr char32_t brailleBlank = 0x2800;
// The bit of each dot, by row of the cell (0..3) and column (0..1).
constexpr unsigned char dotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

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

}  // namespace

std::vector<std::u32string> brailleView(const GraphicsPage& page, int rows, int columns) {
    if (rows <= 0 || columns <= 0) return {};
    const int width = columns * 2;
    const int height = rows * 4;
    const std::vector<unsigned char> dots = scaledPixels(page.bitmap, width, height, labelCells(page));

    std::vector<std::u32string> view(rows, std::u32string(columns, U' '));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            unsigned char pattern = 0;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (dots[static_cast<std::size_t>(row * 4 + dy) * width + column * 2 + dx]) pattern |= dotBits[dy][dx];
            if (pattern != 0) view[row][column] = brailleBlank + pattern;
        }

    for (const GraphicsLabel& label : page.labels) {
        if (label.row < 1 || label.row > graphicsTextRows) continue;
        const int row = (label.row - 1) * rows / graphicsTextRows;
        for (std::size_t i = 0; i < label.text.size(); ++i) {
            const int gridColumn = label.column - 1 + static_cast<int>(i);
            if (gridColumn < 0 || gridColumn >= graphicsTextColumns) continue;
            // Labels keep their letters side by side, starting at the scaled column.
            const int column = (label.column - 1) * columns / graphicsTextColumns + static_cast<int>(i);
            if (column < 0 || column >= columns) continue;
            const auto byte = static_cast<unsigned char>(label.text[i]);
            view[row][column] = byte < 32 ? U' ' : unicodeOfCp850(byte);
        }
    }
    return view;
}

}  // namespace kalmor
