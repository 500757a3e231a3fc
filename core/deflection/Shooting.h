#pragma once
#include "core/deflection/StepGrid.h"

namespace kalmor::deflection {

// The log of the tip's inclination from the vertical that brings the rod
// horizontal at the clamp, and how far from horizontal (rad) it brings it.
struct ShootingResult {
    double logTipInclination = 0;
    double miss = 0;
    bool bracketed = false;  // false when even a tip hanging straight down turns past the horizontal
};

// Newton's method on the shooting, kept inside a bracket that halves when a
// Newton step would leave it. A tip taken too steep ends short of the
// horizontal at the clamp, a tip taken too flat beyond it, and the inclination
// only grows from tip to clamp, so the root is bracketed between a tip hanging
// straight down (e^-700 rad) and a horizontal tip.
ShootingResult shootToClamp(const StepGrid& grid, double tipLoad, double logGuess);

}  // namespace kalmor::deflection
