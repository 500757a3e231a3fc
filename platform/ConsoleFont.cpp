#include "platform/ConsoleFont.h"

#include <stdexcept>

#include "platform/ConsoleFontData.h"

namespace kalmor {
namespace {
constexpr unsigned char psf1Magic0 = 0x36;
constexpr unsigned char psf1Magic1 = 0x04;
constexpr unsigned char psf1Has512 = 0x01;
constexpr unsigned char psf1HasTable = 0x02;
constexpr std::uint16_t tableSequence = 0xFFFE;
constexpr std::uint16_t tableEnd = 0xFFFF;
}  // namespace

ConsoleFont::ConsoleFont(const unsigned char* data, std::size_t size) {
    if (size < 4 || data[0] != psf1Magic0 || data[1] != psf1Magic1 || data[3] != 16)
        throw std::runtime_error("not an 8x16 PSF1 font");
    const std::size_t count = (data[2] & psf1Has512) ? 512 : 256;
    std::size_t offset = 4;
    if (size < offset + count * 16) throw std::runtime_error("truncated PSF1 font");
    for (std::size_t g = 0; g < count; ++g, offset += 16) {
        std::array<std::uint8_t, 16> rows{};
        for (std::size_t r = 0; r < 16; ++r) rows[r] = data[offset + r];
        glyphs_.push_back(rows);
    }
    if (data[2] & psf1HasTable) {
        std::size_t g = 0;
        bool inSequence = false;
        for (; offset + 1 < size && g < count; offset += 2) {
            const std::uint16_t value = static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
            if (value == tableEnd) {
                ++g;
                inSequence = false;
            } else if (value == tableSequence) {
                inSequence = true;
            } else if (!inSequence) {
                glyphOf_.emplace(value, g);
            }
        }
    } else {
        for (std::size_t g = 0; g < count; ++g) glyphOf_.emplace(static_cast<char32_t>(g), g);
    }
}

const ConsoleFont& ConsoleFont::vga() {
    static const ConsoleFont font(consoleFontPsf, consoleFontPsfSize);
    return font;
}

const std::array<std::uint8_t, 16>& ConsoleFont::glyph(char32_t character) const {
    auto found = glyphOf_.find(character);
    if (found == glyphOf_.end()) found = glyphOf_.find(U'?');
    return glyphs_[found == glyphOf_.end() ? 0 : found->second];
}

}  // namespace kalmor
