#pragma once
#include <string>

namespace kalmor {

// Sequences of the terminal ncurses set up, as the terminal takes them
// (padding done); empty when the terminal has no such capability.
std::string capabilitySequence(const char* name);
// The cursor moved to a cell of the terminal (from 0, 0).
std::string cursorAddress(int y, int x);

}  // namespace kalmor
