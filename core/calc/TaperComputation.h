#pragma once
#include "core/design/RodDesign.h"
#include "core/calc/LoadModel.h"
#include "core/calc/ProgressListener.h"

namespace kalmor {

// The automatic taper: checks the stress curve (program errors 1, 2, 7, 3),
// interpolates it into stressPerCm, then from the tip to the butt sums each
// moment, derives the diameter, enforces the minimum diameter, starts the bore
// and adds the cane's own weight; finally shapes the swell. Replaces
// taperProfile, stressPerCm and hollowStart. Arithmetic faults are run-time errors.
// The working tables live only while it runs.
void computeTaper(RodDesign& design, ProgressListener& progress);
// The same, leaving the working tables in the caller's hands.
void computeTaper(RodDesign& design, ProgressListener& progress, CalculationTables& work);

}  // namespace kalmor
