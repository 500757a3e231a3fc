#pragma once
#include "core/deflection/DeflectionInput.h"
#include "core/deflection/RodPieces.h"

namespace kalmor::measures {

// The rod from tip to butt as one rigid body: its mass, where it balances and
// its moment of inertia about the butt end (the swing weight of G. Løvoll and
// M. Angus), the cane and varnish along it and its point loads as masses.
struct MassProperties {
    double massGrams = 0;
    double balanceFromButt = 0;  // cm
    double swingWeight = 0;      // g.cm2 about the butt end
};
MassProperties massProperties(const deflection::RodBody& rod, deflection::Materials materials);

// g.cm2 in one oz.in2: an avoirdupois ounce (28.349523125 g) at an inch (2.54 cm).
inline constexpr double gramSquareCentimetresPerOunceSquareInch = 28.349523125 * 2.54 * 2.54;

}  // namespace kalmor::measures
