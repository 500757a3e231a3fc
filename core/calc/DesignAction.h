#pragma once
#include <array>
#include <optional>

#include "core/calc/DesignMeasures.h"
#include "core/deflection/BentShape.h"
#include "core/design/RodDesign.h"

namespace kalmor {

// Why a design has no load that drops its tip a third.
enum class NoThirdLoad {
    noFreeLength,     // the handle and the reel seat cover the whole rod
    cannotBend,       // no section to bend in the free length
    noConvergence,    // the bending cannot be solved
    sagsBeyondThird,  // its own weight already drops the tip by a third
};

// The static test of a rod maker: the rod held horizontal at the top of its
// grip under its own weight (Tonkin cane's modulus), bent under the tip load
// that drops the tip by a third of the free length; or why it cannot be.
struct StaticTest {
    double freeLength = 0;                            // cm, 0 when there is none
    std::optional<deflection::BentShape> bent;        // its load is the third load (g)
    NoThirdLoad missing = NoThirdLoad::noFreeLength;  // when there is no bent shape
    double ownWeightDrop = 0;                         // cm, for sagsBeyondThird
    std::optional<DesignMeasures> measures;           // for the sheet; none where they cannot be found
};

// The static test of a design whose taper has been computed.
StaticTest staticTest(const RodDesign& design);

// The third load and how the bend under it is shared by the tip, middle and
// butt thirds (fractions of 1).
struct DesignAction {
    double thirdLoad;  // g
    std::array<double, 3> bendShares;
};

// The action of a design whose taper has been computed; none when its static
// test has no third load.
std::optional<DesignAction> designAction(const RodDesign& design);

}  // namespace kalmor
