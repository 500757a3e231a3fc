#include "core/calc/Swell.h"

#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

// "maxi" swells to the butt diameter; any other mode, like "mini", to the
// diameter at the top of the reel seat. Both operations read the mode alike.
bool swellsToButt(const RodDesign& design) { return design.swellMode == "maxi"; }

}  // namespace

std::optional<SwellZone> swellZone(const RodDesign& design) {
    if (design.swellLength <= 0 || design.handleLength < 0 || design.reelSeatLength < 0) return std::nullopt;
    const int handleStart = design.rodLength - design.reelSeatLength - design.handleLength;
    const int swellStart = handleStart - design.swellLength;
    if (swellStart < 0) return std::nullopt;
    return SwellZone{static_cast<int16_t>(swellStart), static_cast<int16_t>(handleStart)};
}

void applySwell(RodDesign& design) {
    const std::optional<SwellZone> zone = swellZone(design);
    if (!zone) return;
    const int length = design.rodLength;
    FloatTable& profile = design.taperProfile;
    const float target = swellsToButt(design) ? profile[length] : profile[length - design.reelSeatLength];
    const float rise = storeFloat(static_cast<long double>(target) - profile[zone->swellStart]);
    for (int i = zone->swellStart; i <= zone->handleStart; ++i)
        profile[i] = storeFloat(static_cast<long double>(i - zone->swellStart) / design.swellLength * rise +
                                profile[zone->swellStart]);
    for (int i = zone->handleStart; i <= length; ++i) profile[i] = target;
}

void straightenSwell(RodDesign& design) {
    const std::optional<SwellZone> zone = swellZone(design);
    if (!zone) return;
    const int length = design.rodLength;
    FloatTable& profile = design.taperProfile;
    const int span = design.handleLength + design.reelSeatLength + design.swellLength;
    float rise = storeFloat(static_cast<long double>(profile[length]) - profile[zone->swellStart]);
    // Swelled to the top of the reel seat, the butt had the diameter of that
    // point: the line through it is carried on to the butt.
    if (!swellsToButt(design))
        rise = storeFloat(static_cast<long double>(span) / (design.handleLength + design.swellLength) * rise);
    for (int i = zone->swellStart; i <= length; ++i)
        profile[i] = storeFloat(static_cast<long double>(i - zone->swellStart) / span * rise +
                                profile[zone->swellStart]);
}

}  // namespace kalmor
