#pragma once
#include <array>
#include <optional>

#include "core/design/RodDesign.h"

namespace kalmor {

// The static test of a rod maker: the rod held horizontal at the top of its
// grip under its own weight (Tonkin cane's modulus), the tip load that drops
// the tip by a third of the free length, and how the bend under that load is
// shared by the tip, middle and butt thirds (fractions of 1).
struct DesignAction {
    double thirdLoad;  // g
    std::array<double, 3> bendShares;
};

// The action of a design whose taper has been computed; none when it has no
// free length to hold, when the bending cannot be solved, or when its own
// weight already drops the tip by a third.
std::optional<DesignAction> designAction(const RodDesign& design);

}  // namespace kalmor
