#pragma once
#include <cstdint>
#include <optional>

#include "core/design/RodDesign.h"

namespace kalmor {

// The butt zone: the swell rises from swellStart to handleStart, the handle and
// the reel seat run from handleStart to the butt.
struct SwellZone {
    int16_t swellStart;
    int16_t handleStart;
};

// The zone to shape, or nothing when there is no swell or when the swell,
// handle and reel seat do not fit inside the rod (the zone is then left alone).
std::optional<SwellZone> swellZone(const RodDesign& design);

// Shapes the swell on the finished profile: a straight rise over swellLength
// ending on handleStart at the butt diameter ("maxi") or at the diameter at the
// top of the reel seat (otherwise), then the handle and reel seat flat at it.
void applySwell(RodDesign& design);

// Replaces the swell zone by the straight taper that continues the rod, so that
// the swell does not distort the stresses computed from the profile.
void straightenSwell(RodDesign& design);

}  // namespace kalmor
