#pragma once
#include <vector>

#include "bench/ShownUnits.h"
#include "bench/Stations.h"
#include "core/design/RodDesign.h"
#include "output/Json.h"
#include "output/Table.h"

namespace kalmor::results {

// The stations as a table: position, diameter and form setting in the units
// asked, the stress in kg/cm2 and in O, each number with the digits printed.
output::Table stationTable(const std::vector<bench::Station>& stations, bench::Units units);

// The taper of a computed design as JSON members: its name, length, bore,
// figures, the stations, and its whole tables at every centimetre (each float
// as it is stored).
output::Json taperJson(const RodDesign& design, const std::vector<bench::Station>& stations, bench::Units units);

// The points of the stress curve: position, kg/cm2 and O.
output::Table stressPointTable(const RodDesign& design);

}  // namespace kalmor::results
