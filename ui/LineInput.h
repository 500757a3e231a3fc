#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Console.h"

namespace kalmor {

// The line reader behind every typed answer: writes the prompt, echoes the keys
// (Backspace edits) up to the right edge of the row, ends at Enter with a line
// end that never scrolls the bottom row. Control keys, Esc and extended keys
// are ignored; a key typed right behind Esc is kept. Leading blanks and tabs and trailing blanks are
// dropped; an answer starting with a double quote ends at the next one. An
// answer with a comma outside quotes is refused with "Recommencer depuis le début"
// and read again.
std::string readLine(Console& console, std::string_view prompt);
// readLine, with a call once the first key has come (before it is taken).
std::string readLine(Console& console, std::string_view prompt, const std::function<void()>& atFirstKey);
// readLine, then the answer must be a decimal number (empty gives 0).
long double readNumber(Console& console, std::string_view prompt);
// readNumber rounded halves to even into 16 bits (error 6 outside).
int16_t readWhole(Console& console, std::string_view prompt);

// The answer a typed line gives, or nothing when it must be typed again.
std::optional<std::string> parseAnswer(std::string_view typed);

// Waits for a key press and returns it.
std::string waitForKeyPress(Console& console);

}  // namespace kalmor
