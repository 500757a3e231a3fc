#pragma once
#include <string_view>

namespace kalmor {

// Writes bytes straight to the terminal, past ncurses (queries, sixel images).
void writeToTerminal(std::string_view bytes);

}  // namespace kalmor
