#include "platform/Graphics.h"

#include <algorithm>

namespace kalmor {

void Bitmap::clear() { bits_.reset(); }

bool Bitmap::pixel(int x, int y) const {
    if (x < 0 || x >= graphicsWidth || y < 0 || y >= graphicsHeight) return false;
    return bits_[static_cast<std::size_t>(y * graphicsWidth + x)];
}

void Bitmap::setPixel(int x, int y, bool on) {
    if (x < 0 || x >= graphicsWidth || y < 0 || y >= graphicsHeight) return;
    bits_.set(static_cast<std::size_t>(y * graphicsWidth + x), on);
}

int Bitmap::countSetPixels() const { return static_cast<int>(bits_.count()); }

void GraphicsPage::clear() {
    bitmap.clear();
    labels.clear();
}

void GraphicsPage::printAt(int row, int column, const std::string& cp850) {
    if (row < 1 || row > graphicsTextRows || column > graphicsTextColumns) return;
    std::string visible = cp850;
    if (column < 1) {
        const std::size_t hidden = static_cast<std::size_t>(1 - column);
        visible.erase(0, std::min(hidden, visible.size()));
        column = 1;
    }
    visible.resize(std::min<std::size_t>(visible.size(), static_cast<std::size_t>(graphicsTextColumns - column + 1)));
    if (visible.empty()) return;
    labels.push_back({row, column, visible});
    bitmap.text(row, column, visible);
}

}  // namespace kalmor
