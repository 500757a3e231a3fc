#pragma once
#include "core/design/RodDesign.h"

namespace kalmor {

// What the calculations leave out of a design that holds values the parameter
// form refuses (a file may bring them): a ferrule off the rod carries no
// weight, and a swell, handle and reel seat that do not fit the rod are not
// shaped. The two calculations say so when they end.
struct IgnoredParts {
    bool ferrule = false;
    bool buttZone = false;
};
IgnoredParts ignoredParts(const RodDesign& design);

}  // namespace kalmor
