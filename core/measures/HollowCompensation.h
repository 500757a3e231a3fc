#pragma once

namespace kalmor::measures {

// M. McGuire's rule for hollow building at equal stiffness: the diameter D1
// across the flats (any unit) of a hexagonal tube of wall t whose second
// moment is that of the solid hexagon D0, D1^4 - (D1 - 2t)^4 = D0^4; D0 itself
// where the wall would meet in the middle (D0 <= 2t), as the rod stays solid.
double stiffnessKeepingDiameter(double solidDiameter, double wall);

}  // namespace kalmor::measures
