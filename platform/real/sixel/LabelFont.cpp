#include "platform/real/sixel/LabelFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "platform/Cp850.h"
#include "platform/real/sixel/LabelFontData.h"

namespace kalmor {
namespace {

// FreeType's objects, released however the reading ends.
struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeFace() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

}  // namespace

LabelFont::LabelFont(const unsigned char* file, std::size_t size) {
    FreeTypeFace font;
    if (FT_Init_FreeType(&font.library) != 0 ||
        FT_New_Memory_Face(font.library, file, static_cast<FT_Long>(size), 0, &font.face) != 0 ||
        font.face->num_fixed_sizes < 1 || FT_Select_Size(font.face, 0) != 0)
        throw std::runtime_error("unreadable label font");
    const FT_Size_Metrics& metrics = font.face->size->metrics;
    width_ = static_cast<int>(metrics.max_advance >> 6);
    height_ = font.face->available_sizes[0].height;
    const int ascent = static_cast<int>(metrics.ascender >> 6);
    const FT_UInt questionMark = FT_Get_Char_Index(font.face, U'?');
    for (int byte = 0; byte < 256; ++byte) {
        std::vector<unsigned char>& cell = cells_[byte];
        cell.assign(static_cast<std::size_t>(width_) * height_, 0);
        FT_UInt glyph = FT_Get_Char_Index(font.face, unicodeOfCp850(static_cast<unsigned char>(byte)));
        if (glyph == 0) glyph = questionMark;
        if (FT_Load_Glyph(font.face, glyph, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_GlyphSlot slot = font.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = slot->bitmap_left + static_cast<int>(column);
                const int y = ascent - slot->bitmap_top + static_cast<int>(row);
                if (x < 0 || x >= width_ || y < 0 || y >= height_) continue;
                const unsigned char bits = bitmap.buffer[row * bitmap.pitch + column / 8];
                if (bits & (0x80 >> (column % 8))) cell[static_cast<std::size_t>(y) * width_ + x] = 1;
            }
    }
}

const std::vector<LabelFont>& LabelFont::all() {
    static const std::vector<LabelFont> fonts = [] {
        std::vector<LabelFont> read;
        for (std::size_t i = 0; i < labelFontFileCount; ++i)
            read.push_back(LabelFont(labelFontFiles[i].data, labelFontFiles[i].size));
        std::sort(read.begin(), read.end(), [](const LabelFont& a, const LabelFont& b) {
            return a.height_ != b.height_ ? a.height_ > b.height_ : a.width_ > b.width_;
        });
        return read;
    }();
    return fonts;
}

const LabelFont& LabelFont::fitting(int width, int height) {
    const std::vector<LabelFont>& fonts = all();
    for (const LabelFont& font : fonts)
        if (font.width_ <= width && font.height_ <= height) return font;
    return *std::min_element(fonts.begin(), fonts.end(), [](const LabelFont& a, const LabelFont& b) {
        return a.width_ * a.height_ < b.width_ * b.height_;
    });
}

}  // namespace kalmor
