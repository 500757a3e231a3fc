#pragma once
#include <string>
#include <string_view>

namespace kalmor {

inline constexpr std::size_t printerLineWidth = 80;

// The text a print service takes for what the program sends its 80-column line
// printer: UTF-8, LF line ends (CR LF or a lone CR end a line), ESC dropped, a
// form feed ending the page (the line end right after it belongs to it), and
// lines longer than 80 characters broken after their 80th.
std::string printerTextOfSheet(std::string_view cp850Text);

}  // namespace kalmor
