#pragma once
#include "core/design/RodDesign.h"

namespace kalmor {

// Puts the Garrison points on the current rod length: a new stress curve 0..L
// and a zeroed stress table. The fixed points at or beyond the butt are skipped.
void placeGarrisonCurve(RodDesign& design);

}  // namespace kalmor
