#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace kalmor {

// An 8x16 PSF1 console font with its Unicode table.
class ConsoleFont {
public:
    ConsoleFont(const unsigned char* data, std::size_t size);
    // The font embedded at build time.
    static const ConsoleFont& vga();

    // Sixteen rows of eight pixels, the high bit on the left; the glyph of '?'
    // for a character the font lacks.
    const std::array<std::uint8_t, 16>& glyph(char32_t character) const;

private:
    std::vector<std::array<std::uint8_t, 16>> glyphs_;
    std::map<char32_t, std::size_t> glyphOf_;
};

}  // namespace kalmor
