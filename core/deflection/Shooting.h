#pragma once
#include <cmath>

#include "core/deflection/Elastica.h"
#include "core/deflection/StepGrid.h"

namespace kalmor::deflection {

// The unknown u of the tip (see TipAngles) that brings the rod horizontal at
// the clamp, how far from horizontal (rad) it brings it, and the rod's whole
// bend from tip to clamp (rad) that the miss is measured against.
struct ShootingResult {
    double u = 0;
    double miss = 0;
    double bend = 0;
    bool bracketed = false;  // false when even a tip hanging straight down turns past the horizontal
    ElasticaState end;        // at the clamp, of the shot with that u

    // Horizontal at the clamp to a share of the bend.
    bool closeTo(double share) const { return bracketed && std::fabs(miss) <= share * bend; }
};

// Newton's method on the shooting, kept inside a bracket that halves when a
// Newton step would leave it. A tip taken too steep ends short of the
// horizontal at the clamp, a tip taken too flat beyond it, and the bend only
// grows from tip to clamp, so the root is bracketed between a tip hanging
// straight down (u = -700) and a tip lying flat (u = 700). A rod that nothing
// loads stays straight, its tip horizontal (u infinite).
ShootingResult shootToClamp(const StepGrid& grid, double tipLoad, double guess);

}  // namespace kalmor::deflection
