#pragma once
#include <string_view>

namespace kalmor {

// The value of the decimal number at the start of a text (after blanks and
// tabs), 0 when there is none. "D" is an exponent letter as well as "E".
long double textToNumber(std::string_view text);

// Whether a text is, as a whole, a decimal number.
bool isDecimalNumber(std::string_view text);

}  // namespace kalmor
