#include "platform/Graphics.h"

namespace kalmor {

void Bitmap::clear() { bits_.reset(); }

bool Bitmap::pixel(int x, int y) const {
    if (x < 0 || x >= graphicsWidth || y < 0 || y >= graphicsHeight) return false;
    return bits_[static_cast<std::size_t>(y * graphicsWidth + x)];
}

void Bitmap::setPixel(int x, int y) {
    if (x < 0 || x >= graphicsWidth || y < 0 || y >= graphicsHeight) return;
    bits_.set(static_cast<std::size_t>(y * graphicsWidth + x));
}

int Bitmap::countSetPixels() const { return static_cast<int>(bits_.count()); }

void GraphicsPage::clear() {
    bitmap.clear();
    labels.clear();
}

void GraphicsPage::printAt(int row, int column, const std::string& cp850) {
    labels.push_back({row, column, cp850});
    bitmap.text(row, column, cp850);
}

}  // namespace kalmor
