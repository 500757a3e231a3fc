#pragma once

namespace kalmor::deflection {

// Second moment of area (cm^4) of the regular hexagon of diameter across the
// flats d (cm), about any axis through its centre: 5 sqrt(3) / 144 d^4.
double hexagonSecondMoment(double diameter);

// The same for a hexagonal tube whose wall (cm) leaves the inner hexagon
// d - 2 wall; a wall that meets in the middle leaves the solid section.
double hexagonTubeSecondMoment(double diameter, double wall);

}  // namespace kalmor::deflection
