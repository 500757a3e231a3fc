#pragma once
#include "core/design/RodDesign.h"

namespace kalmor {

// The consistency checks the tasks make before they change anything; each
// raises the program error of the first condition that fails.

// Error 1 when the rod has no length.
void checkRodLength(const RodDesign& design);
// Errors 1, 2, 7, 3: a stress curve of the rod's length with a tip and a butt point.
void checkStressCurveComplete(const RodDesign& design);
// Errors 1, 4, 5, 6: a profile of the rod's length with a tip and a butt diameter.
void checkProfileUsable(const RodDesign& design);

}  // namespace kalmor
