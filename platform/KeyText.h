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
// key, a character outside code page 850): NUL and the scan code 0. A menu
// refuses it with the bell like any key without an entry; an answer ignores it.
inline std::string unknownKey() { return std::string(2, '\0'); }

// Esc and the key that came right behind it, as one key: Alt with a key, or Esc
// and a key typed ahead. A menu refuses the pair (Esc is not taken to quit); an
// answer ignores the Esc and keeps the key.
inline std::string escapeThen(char key) { return std::string(1, escapeCharacter) + key; }
inline bool isEscapeThen(std::string_view key) { return key.size() == 2 && key[0] == escapeCharacter; }

// The keys that the terminal used to take for itself (interrupt, quit, suspend,
// stop and start of the display): ordinary keys here, which a pause ignores.
inline bool isTerminalControlKey(std::string_view key) {
    if (key.size() != 1) return false;
    switch (key[0]) {
        case 3:   // Ctrl-C
        case 28:  // Ctrl-Backslash
        case 26:  // Ctrl-Z
        case 19:  // Ctrl-S
        case 17:  // Ctrl-Q
            return true;
        default:
            return false;
    }
}

}  // namespace kalmor
