#pragma once

namespace kalmor::deflection {

// The regular hexagon of diameter across the flats d (cm), and the hexagonal
// tube whose bore is the hexagon of the inner diameter (0 for a solid section).

// Second moment of area (cm^4) about any axis through the centre: 5 sqrt(3) / 144 (d^4 - di^4).
double hexagonSecondMoment(double diameter, double inner = 0);

// Area (cm2) of the section: sqrt(3) / 2 (d^2 - di^2).
double hexagonArea(double diameter, double inner = 0);

// Perimeter (cm) of the outer hexagon: 2 sqrt(3) d.
double hexagonPerimeter(double diameter);

// The bending stress (kg/cm2) per g.cm of moment at the outer fibre, half the
// diameter across the flats from the neutral axis: (d / 2) / I, grams turned
// into kilograms.
double fibreStressPerMoment(double diameter, double inner = 0);

}  // namespace kalmor::deflection
