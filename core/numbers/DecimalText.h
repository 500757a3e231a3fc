#pragma once
#include <string>

namespace kalmor {

// The value with a fixed number of decimals (0 to 19), exactly as C's printf
// writes it with "%.*Lf": the exact binary value rounded to the nearest, an
// exact half to the even neighbour; a minus sign whenever the sign bit is set
// (-0.00 too); "inf" and "nan" with their signs.
std::string fixedDecimals(long double value, int decimals);

// A number to so many significant digits, as printf writes it with "%.*g"
// ("0.085" for a float typed so, to 7 digits; nine are enough for every float
// to read back to itself).
std::string significantDigits(double value, int digits);

// A load, a length or a position to two decimals without trailing zeros: "50",
// "12.5", "35.43".
std::string shortNumber(double value);

// A share of 1 in whole percent: "54 %".
std::string percentText(double share);

// A length in centimetres as feet and inches to a tenth: "6 ft 10.7 in"; a
// rest of 11.95 in or more is the next foot.
std::string feetAndInches(int centimetres);

}  // namespace kalmor
