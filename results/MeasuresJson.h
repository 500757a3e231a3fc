#pragma once
#include "bench/MeasureRequest.h"
#include "output/Json.h"

namespace kalmor::results {

// The measures of a design as JSON members: rodName, rodLengthCm, the
// settings (modulusKgCm2, clampCm, selfWeight), Common Cents (sdlG, sdlCents,
// ern, aa, aaClass, pr, tp, tpOverhangCm, dbi, or null and noCommonCents with
// why), the modes (bare, finished, tipMass, each f1Hz, f2Hz, f1Cpm, f2Cpm),
// tipMassG, swingWeightGcm2, swingWeightOzIn2, massG and balanceCm.
output::Json measuresJson(const bench::MeasureReport& report);

}  // namespace kalmor::results
