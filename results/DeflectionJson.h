#pragma once
#include "bench/DeflectionRequest.h"
#include "core/deflection/BentShape.h"
#include "output/Json.h"

namespace kalmor::results {

// One bent shape: its load, the tip's drop, reach and angle, the greatest
// stress and where, the shares of the bend, and the shape point by point.
output::Json bentShapeJson(const deflection::BentShape& bent);

// The whole report as a document: the settings, a shape a load, the third,
// SDL and PR loads found.
output::Json deflectionJson(const bench::DeflectionReport& report);

}  // namespace kalmor::results
