#pragma once
#include <string>

namespace kalmor {

// The key texts of the old keyboard for what ncurses reads: one code page 850
// character, or NUL and a scan code (0 for a key the program does not know).

// A function key as ncurses' get_wch reports it (KEY_F(1), KEY_UP, KEY_BACKSPACE...).
std::string keyTextOfCursesKey(int keyCode);
// A character as get_wch reports it (Unicode in a UTF-8 locale).
std::string keyTextOfCharacter(char32_t character);

}  // namespace kalmor
