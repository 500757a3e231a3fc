#pragma once
#include <string>

namespace kalmor {

// The value with a fixed number of decimals (0 to 19), exactly as C's printf
// writes it with "%.*Lf": the exact binary value rounded to the nearest, an
// exact half to the even neighbour; a minus sign whenever the sign bit is set
// (-0.00 too); "inf" and "nan" with their signs.
std::string fixedDecimals(long double value, int decimals);

// A float to nine significant digits, exactly as printf writes it with "%.9g":
// enough for every float to read back to itself.
std::string nineSignificantDigits(float value);

}  // namespace kalmor
