#pragma once
#include <vector>

#include "core/design/RodDesign.h"

namespace kalmor {

// The fittings along the butt of a rod, positions in cm from the tip kept on
// the rod: the swell from swellStart to handleStart, the handle to
// reelSeatStart, the reel seat to the butt.
struct ButtFittings {
    int swellStart, handleStart, reelSeatStart, butt;
};
ButtFittings buttFittings(const RodDesign& design);

// One centimetre of the bore of a hollow rod: its diameter (cm) where the
// walls leave it.
struct BoreStation {
    int position;
    long double diameter;
};

// The bore as the program's profile graph draws it, on a computed taper: from
// the hollow start the wall grows from minWall to maxWall at the swell, where
// the bore ends; none for a solid rod (minWall 0) or a bore that would end
// before it starts.
std::vector<BoreStation> boreLine(const RodDesign& design);

}  // namespace kalmor
