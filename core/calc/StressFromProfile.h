#pragma once
#include "core/design/RodDesign.h"
#include "core/calc/LoadModel.h"
#include "core/calc/ProgressListener.h"

namespace kalmor {

// The stress curve that the profile implies: checks the profile (program errors
// 1, 4, 5, 6), straightens the swell zone, builds every load, then every moment
// and the stress it makes at each centimetre, places the new points every 25 cm
// and at the butt, and shapes the swell again. Replaces stressCurve, stressPerCm
// and hollowStart. Arithmetic faults are run-time errors.
void computeStressFromProfile(RodDesign& design, ProgressListener& progress);
// The same, leaving the working tables in the caller's hands.
void computeStressFromProfile(RodDesign& design, ProgressListener& progress, CalculationTables& work);

// The new stress curve from stressPerCm: a point every 25 cm and at the butt, the
// tip extrapolated in a straight line from 7 and 14 cm (from 1 cm on a rod
// shorter than 14 cm).
void placeStressPoints(RodDesign& design);

}  // namespace kalmor
