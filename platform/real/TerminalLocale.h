#pragma once
#include <optional>

#include "platform/TerminalCharacterSet.h"

namespace kalmor {

// The characters the console writes in, and how.
struct TerminalCharacters {
    TerminalCharacterSet set = TerminalCharacterSet::utf8();
    // The terminal shows UTF-8 (or did not say) but the machine has no UTF-8
    // locale at all: the text is written in ASCII, and only sixel can show a graph.
    bool unicodeMissing = false;
};

// Sets the character type that ncurses writes and reads in, after what the
// terminal showed of a UTF-8 character (nothing when it did not answer):
// - UTF-8: the environment's locale when it is an installed UTF-8 one, else
//   C.UTF-8, which every Debian has;
// - one byte a character: the C character type, and the 8-bit set of the
//   environment's locale, or ISO-8859-1 when that locale has none (C, or a
//   UTF-8 locale in a terminal set to Latin-1);
// - no answer: the environment's locale decides (UTF-8, or its 8-bit set), and
//   C.UTF-8 when it is C or not installed.
// Only the character type changes: numbers keep the decimal point. The choice
// is kept for the texts written after the screen is handed back.
TerminalCharacters selectTerminalCharacters(std::optional<bool> terminalShowsUtf8);

// A UTF-8 text in the characters chosen (UTF-8 before any choice, and when the
// screen is ASCII for want of a UTF-8 locale).
std::string textForTerminal(std::string_view utf8Text);

}  // namespace kalmor
