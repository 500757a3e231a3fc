#include "platform/Cp850.h"

#include <gtest/gtest.h>

namespace kalmor {
namespace {

// Code page 850 as IBM's chart gives it, byte by byte.
struct CodePoint {
    unsigned char byte;
    char32_t character;
};

TEST(Cp850, BytesShowTheCharactersOfIbmsChart) {
    const CodePoint chart[] = {
        {0x20, U' '},      {0x41, U'A'},      {0x7E, U'~'},      {0x80, U'\u00C7'}, {0x81, U'\u00FC'},
        {0x82, U'\u00E9'}, {0x85, U'\u00E0'}, {0x87, U'\u00E7'}, {0x8A, U'\u00E8'}, {0x9B, U'\u00F8'},
        {0x9C, U'\u00A3'}, {0x9D, U'\u00D8'}, {0x9E, U'\u00D7'}, {0xA9, U'\u00AE'}, {0xB0, U'\u2591'},
        {0xB3, U'\u2502'}, {0xBA, U'\u2551'}, {0xBB, U'\u2557'}, {0xBC, U'\u255D'}, {0xC8, U'\u255A'},
        {0xC9, U'\u2554'}, {0xCD, U'\u2550'}, {0xD5, U'\u0131'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'},
        {0xEE, U'\u00AF'}, {0xF0, U'\u00AD'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
    };
    for (const CodePoint& point : chart) {
        EXPECT_EQ(unicodeOfCp850(point.byte), point.character) << int(point.byte);
        EXPECT_EQ(cp850OfUnicode(point.character), point.byte) << int(point.byte);
    }
}

TEST(Cp850, EveryByteComesBackFromItsCharacter) {
    for (int byte = 1; byte < 256; ++byte)
        EXPECT_EQ(cp850OfUnicode(unicodeOfCp850(static_cast<unsigned char>(byte))), byte) << byte;
}

TEST(Cp850, CharactersTheCodePageLacksHaveNoByte) {
    for (const char32_t missing : {U'\u0153', U'\u20AC', U'\u4E00', U'\u2660', U'\U0001F600'})
        EXPECT_EQ(cp850OfUnicode(missing), 0) << static_cast<unsigned long>(missing);
}

TEST(Cp850, TextsBetweenUtf8AndTheCodePage) {
    EXPECT_EQ(cp850("Densité à 0,5 £ ╔═╗"), "Densit\x82 \x85 0,5 \x9C \xC9\xCD\xBB");
    EXPECT_EQ(cp850("œuvre 5 €"), "?uvre 5 ?");
    EXPECT_EQ(utf8FromCp850("Densit\x82 \x85 0,5 \x9C \xC9\xCD\xBB"), "Densité à 0,5 £ ╔═╗");
}

}  // namespace
}  // namespace kalmor
