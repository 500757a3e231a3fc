#pragma once
#include <ostream>
#include <vector>

#include "bench/ShownUnits.h"
#include "bench/Stations.h"
#include "core/design/RodDesign.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// The design's name, length, bore and figures over its station table, as text.
void writeStationsText(std::ostream& out, const RodDesign& design, const std::vector<bench::Station>& stations,
                       bench::Units units);

// One design's stations as text, CSV, or a JSON document.
void writeStations(std::ostream& out, const RodDesign& design, const std::vector<bench::Station>& stations,
                   bench::Units units, Format format);

// The stress points as text under their title.
void writeStressPointsText(std::ostream& out, const RodDesign& design);

}  // namespace kalmor::calc
