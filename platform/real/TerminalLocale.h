#pragma once

namespace kalmor {

// Sets the character type that the terminal's text is written and read in:
// the environment's when it is an installed UTF-8 locale, otherwise C.UTF-8
// (a minimal machine without LANG, or a LANG naming a locale that is not
// installed). Only the character type changes: numbers keep the decimal point.
// Returns whether the character type now in force is UTF-8.
bool selectTerminalCharacterType();

}  // namespace kalmor
