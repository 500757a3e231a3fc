#pragma once

namespace kalmor {

// The inch, in which rod makers also read tapers, ferrules and planing forms.
inline constexpr long double centimetresPerInch = 2.54L;

// Inches from centimetres in the caller's precision: a double divides by the
// double 2.54, a long double by the long double one.
template <class Real>
constexpr Real inchesOf(Real centimetres) {
    return centimetres / static_cast<Real>(centimetresPerInch);
}
static_assert(static_cast<double>(centimetresPerInch) == 2.54);

// The grain (g), in which line makers weigh the first 30 ft of a line.
inline constexpr long double gramsPerGrain = 0.06479891L;
static_assert(static_cast<double>(gramsPerGrain) == 0.06479891);

}  // namespace kalmor
