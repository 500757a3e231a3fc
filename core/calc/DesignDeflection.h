#pragma once
#include <optional>
#include <vector>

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
    // A measured profile as it was measured (cm from the tip, steps as two
    // points at one position), in place of the design's whole centimetres;
    // empty for the design's own.
    std::vector<deflection::ProfilePoint> measuredProfile;
};

// Where the rod is held by default: the top of the grip, rodLength -
// reelSeatLength - handleLength cm from the tip, or the butt when the rod has
// no handle.
double topOfGrip(const RodDesign& design);

// The rod of a design whose taperProfile and hollowStart are those of its last
// calculation: its diameters at every centimetre and its bore as the load model
// has them, its cane and varnish, and its guides and ferrule as point loads,
// without the line.
deflection::RodBody rodBodyOf(const RodDesign& design);
// The same with a measured profile in place of the design's (none: the design's).
deflection::RodBody rodBodyOf(const RodDesign& design, const std::vector<deflection::ProfilePoint>& measuredProfile);

// The deflection input of that rod. With the self weight the bent rod carries
// the cane and varnish of its true section along it (less the bore, without
// the impact factor) and its guides and ferrule; without it, only the tip load.
deflection::DeflectionInput deflectionInputOf(const RodDesign& design, const DeflectionSettings& settings);

}  // namespace kalmor
