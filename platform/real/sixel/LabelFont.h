#pragma once
#include <array>
#include <vector>

namespace kalmor {

// A bitmap font of small character cells, in which the graphs' labels are drawn
// on a reduced picture: merging the pixels of the 8x16 glyphs would blur them.
class LabelFont {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // The cell of a code page 850 character: height rows of width pixels, row by
    // row, 1 for ink; the cell of '?' for a character the font lacks.
    const std::vector<unsigned char>& cell(unsigned char cp850) const { return cells_[cp850]; }

    // The tallest, then widest, font whose cell fits in width x height pixels;
    // the smallest font when none fits.
    static const LabelFont& fitting(int width, int height);

private:
    LabelFont(const unsigned char* file, std::size_t size);
    static const std::vector<LabelFont>& all();

    int width_ = 0;
    int height_ = 0;
    std::array<std::vector<unsigned char>, 256> cells_;
};

}  // namespace kalmor
