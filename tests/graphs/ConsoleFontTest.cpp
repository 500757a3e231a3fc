#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/ConsoleFont.h"
#include "platform/Cp850.h"

namespace kalmor::test {
namespace {

// The Latin VGA font of console-setup lacks only these of code page 850's
// printable characters: DEL, the shaded and half blocks, the double low line.
bool missingFromTheFont(int byte) {
    return byte == '?' || byte == 127 || byte == 178 || byte == 220 || byte == 223 || byte == 242;
}

TEST(ConsoleFont, EveryPrintableCodePage850CharacterHasItsOwnGlyph) {
    const ConsoleFont& font = ConsoleFont::vga();
    const auto& unknown = font.glyph(U'?');
    for (int byte = 32; byte < 256; ++byte) {
        if (missingFromTheFont(byte)) continue;
        const char32_t character = unicodeOfCp850(static_cast<unsigned char>(byte));
        EXPECT_NE(font.glyph(character), unknown) << "byte " << byte << " U+" << std::hex << unsigned(character);
    }
}

TEST(ConsoleFont, BoxCharactersAndLettersLookAsExpected) {
    const ConsoleFont& font = ConsoleFont::vga();
    int fullRows = 0;
    for (const auto row : font.glyph(U'═')) fullRows += row == 0xFF;
    EXPECT_GE(fullRows, 1);
    const auto& lowerL = font.glyph(U'l');
    EXPECT_EQ(lowerL[0], 0);  // a blank top row above every letter
    EXPECT_NE(lowerL[5], 0);
    const auto& blank = font.glyph(U' ');
    for (const auto row : blank) EXPECT_EQ(row, 0);
    EXPECT_NE(font.glyph(U'A'), font.glyph(U'B'));
}

TEST(ConsoleFont, CharacterMissingFromTheFontShowsTheQuestionMark) {
    const ConsoleFont& font = ConsoleFont::vga();
    EXPECT_EQ(font.glyph(U'\U0001F600'), font.glyph(U'?'));
}

TEST(ConsoleFont, DataThatIsNotAnEightBySixteenPsfFontIsRefused) {
    const std::vector<unsigned char> notPsf = {'P', 'K', 0, 16, 0, 0};
    EXPECT_THROW(ConsoleFont(notPsf.data(), notPsf.size()), std::runtime_error);
    const std::vector<unsigned char> eightHigh = {0x36, 0x04, 0, 8};
    EXPECT_THROW(ConsoleFont(eightHigh.data(), eightHigh.size()), std::runtime_error);
    std::vector<unsigned char> truncated = {0x36, 0x04, 0, 16};
    truncated.resize(4 + 255 * 16);
    EXPECT_THROW(ConsoleFont(truncated.data(), truncated.size()), std::runtime_error);
}

TEST(ConsoleFont, FontWithoutUnicodeTableMapsCharacterCodesToGlyphs) {
    std::vector<unsigned char> data = {0x36, 0x04, 0, 16};
    data.resize(4 + 256 * 16);
    data[4 + 'A' * 16 + 3] = 0x81;
    const ConsoleFont font(data.data(), data.size());
    EXPECT_EQ(font.glyph(U'A')[3], 0x81);
    EXPECT_EQ(font.glyph(U'B')[3], 0);
}

}  // namespace
}  // namespace kalmor::test
