#include "core/calc/CubeRoot.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

// cubeRootExponent - 1/3: the float's 24 bits of 1/3 are 11184811 / 2^25, and
// 3 x 11184811 = 2^25 + 1, so the excess is 1 / (3 x 2^25).
constexpr double exponentExcess = 1.0 / (3.0 * 0x1p25);

// The residual of the root's cube, worked out in double within 2^-52 of the
// quotient: below 2^-49 of it, it proves the root within 3 x 2^-52 of the true
// one. cbrt is nearly always within a unit in its last place; the few roots
// it misses by more go to powl.
constexpr double residualBound = 0x1p-49;

// The 29 bits of a double below the last bit of a float, their value at a
// float rounding midpoint, and how many units of the double's last place
// count as near one. The power is within 3.7 x 2^-52 of powl's result: the
// root 3 x 2^-52 of the root of the double quotient, that quotient within
// 2^-53 of the long double one (a third of that in the root), the power's
// own rounding 2^-53, powl itself within 2^-63. That is 7.4 units where a
// unit is smallest, 2^-53 of the power; twice as many are guarded.
constexpr std::uint64_t belowFloat = (std::uint64_t{1} << 29) - 1;
constexpr std::uint64_t midpoint = std::uint64_t{1} << 28;
constexpr std::uint64_t guardUnits = 16;

}  // namespace

std::optional<float> guardedCubeRoot(long double quotient) {
    if (!(quotient >= 0x1p-100L && quotient <= 0x1p100L)) return std::nullopt;
    const double q = static_cast<double>(quotient);
    const double root = std::cbrt(q);
    const double residual = root * root * root - q;
    if (!(std::fabs(residual) <= residualBound * q)) return std::nullopt;
    // q^(1/3 + excess) = root x q^excess, q^excess = e^t with t = excess x ln q
    // below 7e-7 here, 1 + t + t^2/2 within 2^-64 of it.
    const double t = exponentExcess * std::log(q);
    const double power = root + root * (t + t * t / 2);
    const std::uint64_t fromMidpoint = (std::bit_cast<std::uint64_t>(power) & belowFloat) + guardUnits - midpoint;
    if (fromMidpoint <= 2 * guardUnits) return std::nullopt;
    return static_cast<float>(power);
}

float storedCubeRoot(long double quotient) {
    if (const std::optional<float> quick = guardedCubeRoot(quotient)) return *quick;
    return storeFloat(powl(quotient, cubeRootExponent));
}

}  // namespace kalmor
