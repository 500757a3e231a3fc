#pragma once
#include <ostream>
#include <vector>

#include "bench/ShownUnits.h"
#include "bench/Stations.h"
#include "core/design/RodDesign.h"
#include "output/Json.h"
#include "output/Table.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// The stations as a table: position, diameter and form setting in the units
// asked, the stress in kg/cm2 and in O.
output::Table stationTable(const std::vector<bench::Station>& stations, bench::Units units);

// The design's name, length, bore and figures over its station table, as text.
void writeStationsText(std::ostream& out, const RodDesign& design, const std::vector<bench::Station>& stations,
                       bench::Units units);

// The design as JSON members: its name, length, bore, figures, the stations,
// and its whole tables at every centimetre (each float as it is stored).
output::Json designJson(const RodDesign& design, const std::vector<bench::Station>& stations, bench::Units units);

// One design's stations as text, CSV, or a JSON document.
void writeStations(std::ostream& out, const RodDesign& design, const std::vector<bench::Station>& stations,
                   bench::Units units, Format format);

// The points of the stress curve: position, kg/cm2 and O.
output::Table stressPointTable(const RodDesign& design);

// The stress points as text under their title.
void writeStressPointsText(std::ostream& out, const RodDesign& design);

}  // namespace kalmor::calc
