#pragma once
#include <string>
#include <string_view>

namespace kalmor::output {

// Texts that a file brings, made safe for the terminal that shows the text
// output: their control characters (C0, DEL and C1) and the bytes that are no
// UTF-8 character are written as \xNN, so that a file cannot send escapes to
// the terminal.

// A UTF-8 text.
std::string withControlsEscaped(std::string_view utf8Text);
// A text of a design file (code page 850), as UTF-8.
std::string shownText(const std::string& cp850Text);

}  // namespace kalmor::output
