#pragma once
#include "core/design/RodDesign.h"

namespace kalmor {

// Re-creates stressPerCm with 0..rodLength from the points of stressCurve, by
// straight lines between consecutive points, each value rounded halves to even.
// The curve must have its points at 0 and at the butt.
void interpolateStressCurve(RodDesign& design);

}  // namespace kalmor
