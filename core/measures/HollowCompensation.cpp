#include "core/measures/HollowCompensation.h"

#include <cmath>

namespace kalmor::measures {

// With x = D1 - t the condition is 8 t (x^3 + t^2 x) = D0^4: a cubic with one
// real root, by Cardano's formula, then one Newton step against its rounding.
double stiffnessKeepingDiameter(double solidDiameter, double wall) {
    if (!(solidDiameter > 2 * wall) || !(wall > 0)) return solidDiameter;
    const double p = wall * wall;
    const double q = std::pow(solidDiameter, 4) / (8 * wall);
    const double root = std::sqrt(q * q / 4 + p * p * p / 27);
    double x = std::cbrt(q / 2 + root) - p / (3 * std::cbrt(q / 2 + root));
    x -= (x * x * x + p * x - q) / (3 * x * x + p);
    return x + wall;
}

}  // namespace kalmor::measures
