#include "platform/real/KeyMapping.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/Cp850.h"
#include "platform/KeyText.h"

namespace kalmor {
namespace {

struct ScanCode {
    int keyCode;
    unsigned char scanCode;
};

// The scan codes of the PC keyboard's extended keys.
constexpr ScanCode scanCodes[] = {
    {KEY_F(1), 59}, {KEY_F(2), 60}, {KEY_F(3), 61}, {KEY_F(4), 62}, {KEY_F(5), 63},
    {KEY_F(6), 64}, {KEY_F(7), 65}, {KEY_F(8), 66}, {KEY_F(9), 67}, {KEY_F(10), 68},
    {KEY_F(11), 133}, {KEY_F(12), 134},
    {KEY_HOME, 71}, {KEY_UP, 72}, {KEY_PPAGE, 73}, {KEY_LEFT, 75}, {KEY_RIGHT, 77},
    {KEY_END, 79}, {KEY_DOWN, 80}, {KEY_NPAGE, 81}, {KEY_IC, 82}, {KEY_DC, 83},
    // The keypad's corners, as some terminals report Home, PgUp, End and PgDn.
    {KEY_A1, 71}, {KEY_A3, 73}, {KEY_C1, 79}, {KEY_C3, 81},
};

constexpr char enterKey = 13;
constexpr char backspaceKey = 8;

}  // namespace

std::string keyTextOfCursesKey(int keyCode) {
    if (keyCode == KEY_ENTER) return std::string(1, enterKey);
    if (keyCode == KEY_BACKSPACE) return std::string(1, backspaceKey);
    for (const ScanCode& entry : scanCodes)
        if (entry.keyCode == keyCode) return extendedKey(entry.scanCode);
    return unknownKey();
}

std::string keyTextOfCharacter(char32_t character) {
    if (character == 0) return unknownKey();
    if (character == U'\n' || character == U'\r') return std::string(1, enterKey);
    if (character == 127) return std::string(1, backspaceKey);
    if (character < 0x80) return std::string(1, static_cast<char>(character));
    const unsigned char byte = cp850OfUnicode(character);
    if (byte == 0) return characterOutsideCodePage();
    return std::string(1, static_cast<char>(byte));
}

}  // namespace kalmor
