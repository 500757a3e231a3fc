#include "platform/real/sixel/ScaledPicture.h"

#include <algorithm>

#include "platform/BitmapScaling.h"
#include "platform/ConsoleFont.h"
#include "platform/Cp850.h"
#include "platform/real/sixel/LabelFont.h"

namespace kalmor {
namespace {

struct CellBox {
    int left, top, width, height;
};

// The smallest extent, over the grid's cells, of a cell resampled by `edges`.
int smallestCell(const std::vector<int>& edges, int cells, int cellPixels) {
    int smallest = edges.back();
    for (int cell = 0; cell < cells; ++cell)
        smallest = std::min(smallest, edges[(cell + 1) * cellPixels] - edges[cell * cellPixels]);
    return smallest;
}

class LabelPainter {
public:
    LabelPainter(std::vector<unsigned char>& pixels, int width, int height)
        : pixels_(pixels), width_(width), columns_(scaledEdges(width, graphicsWidth)),
          rows_(scaledEdges(height, graphicsHeight)) {
        const int cellWidth = smallestCell(columns_, graphicsTextColumns, graphicsCellWidth);
        const int cellHeight = smallestCell(rows_, graphicsTextRows, graphicsCellHeight);
        factor_ = std::min(cellWidth / graphicsCellWidth, cellHeight / graphicsCellHeight);
        if (factor_ < 1) font_ = &LabelFont::fitting(cellWidth, cellHeight);
    }

    void paint(int row, int column, unsigned char character) {
        const CellBox box = boxOf(row, column);
        if (font_ != nullptr) paintSmall(box, character);
        else paintEnlarged(box, character);
    }

private:
    CellBox boxOf(int row, int column) const {
        const int left = columns_[column * graphicsCellWidth], top = rows_[row * graphicsCellHeight];
        return {left, top, columns_[(column + 1) * graphicsCellWidth] - left, rows_[(row + 1) * graphicsCellHeight] - top};
    }

    void set(const CellBox& box, int x, int y) {
        if (x < box.width && y < box.height)
            pixels_[static_cast<std::size_t>(box.top + y) * width_ + box.left + x] = 1;
    }

    // The small font's cell at the box's left, centred from top to bottom.
    void paintSmall(const CellBox& box, unsigned char character) {
        const std::vector<unsigned char>& cell = font_->cell(character);
        const int top = std::max(0, (box.height - font_->height()) / 2);
        for (int y = 0; y < font_->height(); ++y)
            for (int x = 0; x < font_->width(); ++x)
                if (cell[static_cast<std::size_t>(y) * font_->width() + x]) set(box, x, top + y);
    }

    void paintEnlarged(const CellBox& box, unsigned char character) {
        const auto& glyph = ConsoleFont::vga().glyph(unicodeOfCp850(character));
        for (int y = 0; y < graphicsCellHeight; ++y)
            for (int x = 0; x < graphicsCellWidth; ++x)
                if (glyph[static_cast<std::size_t>(y)] & (0x80 >> x))
                    for (int dy = 0; dy < factor_; ++dy)
                        for (int dx = 0; dx < factor_; ++dx) set(box, x * factor_ + dx, y * factor_ + dy);
    }

    std::vector<unsigned char>& pixels_;
    int width_;
    std::vector<int> columns_, rows_;
    int factor_ = 1;
    const LabelFont* font_ = nullptr;
};

}  // namespace

std::vector<unsigned char> scaledPicture(const GraphicsPage& page, int width, int height) {
    std::vector<unsigned char> pixels = scaledPixels(page.bitmap, width, height, labelCells(page));
    if (width <= 0 || height <= 0) return pixels;
    // The character of each cell, the last label written there winning, as in the bitmap.
    std::vector<int> characters(graphicsTextRows * graphicsTextColumns, -1);
    for (const GraphicsLabel& label : page.labels)
        for (std::size_t i = 0; i < label.text.size(); ++i) {
            const int column = label.column - 1 + static_cast<int>(i);
            if (label.row < 1 || label.row > graphicsTextRows || column < 0 || column >= graphicsTextColumns) continue;
            characters[(label.row - 1) * graphicsTextColumns + column] = static_cast<unsigned char>(label.text[i]);
        }
    LabelPainter painter(pixels, width, height);
    for (int cell = 0; cell < graphicsTextRows * graphicsTextColumns; ++cell)
        if (characters[cell] >= 0)
            painter.paint(cell / graphicsTextColumns, cell % graphicsTextColumns, static_cast<unsigned char>(characters[cell]));
    return pixels;
}

}  // namespace kalmor
