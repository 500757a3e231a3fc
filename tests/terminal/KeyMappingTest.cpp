#include "platform/real/KeyMapping.h"
#include "platform/KeyText.h"

#include <gtest/gtest.h>

#define NCURSES_NOMACROS
#include <curses.h>

namespace kalmor {
namespace {

std::string extended(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

struct CursesKeyCase {
    int keyCode;
    std::string text;
};

TEST(KeyMapping, FunctionAndEditingKeysGiveTheirScanCodes) {
    const CursesKeyCase cases[] = {
        {KEY_F(1), extended(59)}, {KEY_F(2), extended(60)}, {KEY_F(5), extended(63)}, {KEY_F(10), extended(68)},
        {KEY_HOME, extended(71)}, {KEY_UP, extended(72)},   {KEY_PPAGE, extended(73)}, {KEY_LEFT, extended(75)},
        {KEY_RIGHT, extended(77)}, {KEY_END, extended(79)}, {KEY_DOWN, extended(80)}, {KEY_NPAGE, extended(81)},
        {KEY_IC, extended(82)},   {KEY_DC, extended(83)},   {KEY_ENTER, "\r"},         {KEY_BACKSPACE, "\b"},
        {KEY_A1, extended(71)},   {KEY_C3, extended(81)},
    };
    for (const CursesKeyCase& c : cases) EXPECT_EQ(keyTextOfCursesKey(c.keyCode), c.text) << "key code " << c.keyCode;
}

TEST(KeyMapping, F11AndF12GiveTheirScanCodesAndOtherKeysTheUnknownKey) {
    const CursesKeyCase cases[] = {
        {KEY_F(11), extended(133)}, {KEY_F(12), extended(134)}, {KEY_F(13), unknownKey()},
        {KEY_BTAB, unknownKey()},   {KEY_MOUSE, unknownKey()},  {KEY_B2, unknownKey()},
    };
    for (const CursesKeyCase& c : cases) EXPECT_EQ(keyTextOfCursesKey(c.keyCode), c.text) << "key code " << c.keyCode;
}

struct CharacterCase {
    char32_t character;
    std::string text;
};

TEST(KeyMapping, CharactersGiveTheirCodePage850Byte) {
    const CharacterCase cases[] = {
        {U'a', "a"},    {U'5', "5"},    {U' ', " "},    {U'\r', "\r"},  {U'\n', "\r"},
        {U'\t', "\t"},  {27, "\x1b"},   {127, "\b"},    {8, "\b"},      {U'é', "\x82"},
        {U'à', "\x85"}, {U'ç', "\x87"}, {U'è', "\x8a"}, {U'É', "\x90"}, {U'°', "\xf8"},
    };
    for (const CharacterCase& c : cases)
        EXPECT_EQ(keyTextOfCharacter(c.character), c.text) << "character U+" << std::hex << static_cast<int>(c.character);
}

TEST(KeyMapping, CharactersOutsideTheCodePageAreTheirOwnKey) {
    const std::string outside = std::string(1, '\0') + '\xff';
    EXPECT_EQ(keyTextOfCharacter(U'€'), outside);
    EXPECT_EQ(keyTextOfCharacter(U'œ'), outside);
    EXPECT_EQ(keyTextOfCharacter(U'😀'), outside);
    EXPECT_EQ(keyTextOfCharacter(0), unknownKey());
}

}  // namespace
}  // namespace kalmor
