#pragma once
#include <string>
#include <vector>

#include "core/design/RodDesign.h"

namespace kalmor::bench {

// The family of stress curves a match searches: the base design's own points,
// at their positions x, each multiplied by a + b·x/L, or a + b·x/L + c·(x/L)²
// (L the rod's length); a alone for a single target.
struct StressFactor {
    std::vector<double> coefficients;  // a, b, c

    // The factor at x/L.
    double at(double fraction) const;
};

// The family's formula as the output writes it: "a", "a + b·x/L" or
// "a + b·x/L + c·(x/L)²".
std::string factorFormula(int coefficientCount);

// The factor that keeps the curve as it is: a = 1, the others 0.
StressFactor unitFactor(int coefficientCount);

// The base design with each stress point multiplied by the factor at its
// position and rounded to a whole kg/cm2; positions, guides, ferrule, line,
// walls and fittings kept. Throws StressOutOfRange (of MatchRefused) for a
// point that would leave the stresses a curve holds.
RodDesign factoredDesign(const RodDesign& base, const StressFactor& factor);

}  // namespace kalmor::bench
