#pragma once
#include <string>
#include <string_view>

namespace kalmor {

// The key texts that the console's poll returns (see Console::pollKey), built
// and recognised in one place.

inline constexpr char escapeCharacter = 27;

// NUL and the scan code of an extended key of the PC keyboard.
inline std::string extendedKey(unsigned char scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// A key the program has no use for (an unknown sequence, Shift with a function
// key): NUL and the scan code 0. A menu refuses it with the bell like any key
// without an entry; an answer ignores it.
inline std::string unknownKey() { return std::string(2, '\0'); }

// A character typed that code page 850 lacks (œ, €): NUL and 255, the scan code
// of no key. A menu refuses it like any key without an entry; an answer refuses
// it with the bell, since it cannot be written to a file.
inline std::string characterOutsideCodePage() { return std::string(1, '\0') + static_cast<char>(255); }

// Esc and the key that came right behind it, as one key: Alt with a key, or Esc
// and a key typed ahead. A menu refuses the pair (Esc is not taken to quit); an
// answer ignores the Esc and keeps the key.
inline std::string escapeThen(char key) { return std::string(1, escapeCharacter) + key; }
inline bool isEscapeThen(std::string_view key) { return key.size() == 2 && key[0] == escapeCharacter; }

}  // namespace kalmor
