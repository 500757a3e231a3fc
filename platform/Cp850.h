#pragma once
#include <string>
#include <string_view>

namespace kalmor {

// Conversions between the program's code page 850 bytes and UTF-8 (glibc iconv's
// table of the code page, platform/Cp850Table.h).
// A character that code page 850 lacks becomes '?'.
std::string cp850(std::string_view utf8);
std::string utf8FromCp850(std::string_view cp850Text);
// The Unicode character shown for one code page 850 byte.
char32_t unicodeOfCp850(unsigned char byte);
// The code page 850 byte of a Unicode character, or 0 when it has none.
unsigned char cp850OfUnicode(char32_t character);

}  // namespace kalmor
