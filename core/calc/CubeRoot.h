#pragma once
#include <optional>

namespace kalmor {

// The float nearest to 1/3, widened: the exponent of the diameter relation.
inline constexpr long double cubeRootExponent = static_cast<long double>(1.0f / 3.0f);

// powl(q, cubeRootExponent) stored as a float: the diameter relation's root,
// the same float to the last bit, quickly where it can be told apart from a
// rounding midpoint, by powl elsewhere. Run-time error 6 where powl's result
// is no float (q beyond the float range cubed, or not a number).
float storedCubeRoot(long double quotient);

// The quick way alone: the float of q^cubeRootExponent, or nothing for a q
// whose power lies too near a float rounding midpoint to tell which way powl's
// result rounds, or outside 2^-100..2^100.
std::optional<float> guardedCubeRoot(long double quotient);

}  // namespace kalmor
