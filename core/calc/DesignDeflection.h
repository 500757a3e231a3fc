#pragma once
#include <optional>

#include "core/deflection/DeflectionInput.h"
#include "core/design/RodDesign.h"

namespace kalmor {

// The modulus of elasticity of Tonkin cane, kg/cm2: 6 400 000 psi, the figure
// Orvis published for the cane of its rods, rounded (44 GPa). Bending tests of
// rod cane made at Clemson University gave 2 to 6 million psi, the higher
// figures for heat-treated cane.
inline constexpr double tonkinCaneModulus = 450000;
// kg/cm2 in one psi: a pound (0.45359237 kg) on a square inch (6.4516 cm2).
inline constexpr double kilogramsPerSquareCentimetrePerPsi = 0.45359237 / 6.4516;

// What a deflection needs besides the design.
struct DeflectionSettings {
    std::optional<double> clamp;  // cm from the tip; the top of the grip when not given
    double modulus = tonkinCaneModulus;
    bool selfWeight = true;  // the cane, its varnish and bore, the guides and the ferrule
};

// Where the rod is held by default: the top of the grip, rodLength -
// reelSeatLength - handleLength cm from the tip, or the butt when the rod has
// no handle.
double topOfGrip(const RodDesign& design);

// The deflection input of a design whose TaperProfile and hollowStart are those
// of its last calculation: its diameters and bore as the load model has them;
// with the self weight, each centimetre's weight as the taper calculation
// stores it (cane and varnish less the bore from hollowStart on, without the
// impact factor) and the guides and the ferrule as point loads, without the line.
deflection::DeflectionInput deflectionInputOf(const RodDesign& design, const DeflectionSettings& settings);

}  // namespace kalmor
