#pragma once
#include <cstdint>

namespace kalmor {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
long double roundHalfEven(long double value);

// Every real-to-integer conversion of the program: rounded halves to even,
// run-time error 6 when the result does not fit 16 bits (or is not a number).
int16_t roundToInt16(long double value);

// A formula's result stored as a 32-bit float; run-time error 6 when a finite
// value is too large for a float, or the result is not a number.
float storeFloat(long double value);

// Integer arithmetic of the 16-bit kind: error 6 when the result leaves 16 bits.
int16_t checkedInt16(long value);

}  // namespace kalmor
