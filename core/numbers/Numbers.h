#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace kalmor {

// Run-time error 6, the overflow of a stored number.
[[noreturn]] void raiseOverflow();

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2):
// the processor's rounding in its default mode, which the program never changes.
inline long double roundHalfEven(long double value) { return std::rint(value); }

// Every real-to-integer conversion of the program: rounded halves to even,
// run-time error 6 when the result does not fit 16 bits (or is not a number).
inline int16_t roundToInt16(long double value) {
    const long double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        raiseOverflow();
    return static_cast<int16_t>(rounded);
}

// A formula's result stored as a 32-bit float; run-time error 6 when a finite
// value is too large for a float, or the result is not a number (or infinite).
inline float storeFloat(long double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) raiseOverflow();
    return static_cast<float>(value);
}

// Integer arithmetic of the 16-bit kind: error 6 when the result leaves 16 bits.
int16_t checkedInt16(long value);

}  // namespace kalmor
