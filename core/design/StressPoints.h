#pragma once
#include <cstdint>
#include <limits>
#include <optional>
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

// The stresses a point of a curve holds: whole kg/cm2 in 16 bits, as the
// stress entry stores them, and above 0 (0 is no point, and the taper has no
// diameter for a stress below it).
inline constexpr int16_t lowestPointStress = 1;
inline constexpr int16_t highestPointStress = std::numeric_limits<int16_t>::max();

// A stress (kg/cm2) made a point: rounded halves to even to a whole kg/cm2;
// none when the result is not a stress a point holds.
std::optional<int16_t> stressPointValue(long double stress);

// The "O" unit: kg/cm2 x 0.2276 (a 32-bit float) rounded halves to even.
int16_t stressInOunces(int16_t kgPerCm2);

}  // namespace kalmor
