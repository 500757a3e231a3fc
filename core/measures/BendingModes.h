#pragma once
#include <vector>

#include "core/deflection/DeflectionInput.h"
#include "core/deflection/RodPieces.h"

namespace kalmor::measures {

// The first two natural frequencies of bending (Hz) of the free length of a
// rod held rigid at the clamp (cm from the tip): cubic-Hermite beam elements
// of equal length from the tip to the clamp, their stiffness E I and mass per
// length integrated exactly along the rod's pieces (Gauss, 5 points a piece),
// point masses (g) where they hang. The modulus is in kg/cm2. Refuses
// (std::invalid_argument) a free length with no mass or no section.
struct ModeFrequencies {
    double first = 0;
    double second = 0;
};
inline constexpr int modeElements = 64;
ModeFrequencies bendingModes(const deflection::RodBody& rod, deflection::Materials materials,
                             const std::vector<deflection::PointLoad>& pointMasses, double modulus, double clamp,
                             int elements = modeElements);

inline constexpr double secondsPerMinute = 60;

// The three cases of the rod maker: the bare blank (cane only), the finished
// rod (cane, varnish, guides, ferrule and tip-top from the rod's point
// loads), and the finished rod with a mass at the tip (g).
struct RodModes {
    ModeFrequencies bare;
    ModeFrequencies finished;
    ModeFrequencies withTipMass;
};
RodModes rodModes(const deflection::RodBody& rod, double modulus, double clamp, double tipMass);

}  // namespace kalmor::measures
