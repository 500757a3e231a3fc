#pragma once
#include <cstddef>
#include <string>

namespace kalmor::output {

// A text made up to a width with blanks before or after it; the width counts
// characters of UTF-8 text.
std::string padLeft(const std::string& text, std::size_t width);
std::string padRight(const std::string& text, std::size_t width);

// The number of characters of a UTF-8 text.
std::size_t characterCount(const std::string& utf8Text);

}  // namespace kalmor::output
