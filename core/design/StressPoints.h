#pragma once
#include <cstdint>
#include <vector>

#include "core/design/Table.h"

namespace kalmor {

// A point of a stress curve, as the stress screens and files list them.
struct StressPoint {
    int16_t position;
    int16_t stress;  // kg/cm2, never 0
};

// The points of a curve from the tip to lastPosition, in order of position.
// Positions the table does not hold have no point.
std::vector<StressPoint> stressPoints(const IntTable& curve, int lastPosition);

// The "O" unit: kg/cm2 x 0.2276 (a 32-bit float) rounded halves to even.
int16_t stressInOunces(int16_t kgPerCm2);

}  // namespace kalmor
