#include "results/StationTable.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/calc/DesignFigures.h"
#include "core/design/StressPoints.h"
#include "core/numbers/DecimalText.h"
#include "core/numbers/Units.h"
#include "platform/Cp850.h"
#include "results/FiguresJson.h"

namespace kalmor::results {
namespace {

using bench::Station;
using bench::Units;
using output::Json;

struct StationColumn {
    output::Column column;
    std::string (*value)(const Station&);
};

// A whole centimetre as it is; a station in inches falls between two.
std::string positionCm(const Station& s) {
    return fixedDecimals(s.positionCm, s.positionCm == std::floor(s.positionCm) ? 0 : 2);
}
std::string positionIn(const Station& s) { return fixedDecimals(s.positionCm / centimetresPerInch, 2); }
std::string diameterMm(const Station& s) { return fixedDecimals(s.diameterCm * 10.0L, 2); }
std::string diameterIn(const Station& s) { return fixedDecimals(s.diameterCm / centimetresPerInch, 4); }
std::string formMm(const Station& s) { return fixedDecimals(s.diameterCm * 5.0L, 2); }
std::string formIn(const Station& s) { return fixedDecimals(s.diameterCm / (2 * centimetresPerInch), 4); }
std::string stressKg(const Station& s) { return std::to_string(s.stress); }
std::string stressOz(const Station& s) { return std::to_string(stressInOunces(s.stress)); }

std::vector<StationColumn> columnsFor(Units units) {
    std::vector<StationColumn> columns{{{"pos cm", "position_cm", "positionCm"}, positionCm}};
    if (units != Units::mm) columns.push_back({{"pos in", "position_in", "positionIn"}, positionIn});
    if (units != Units::in) columns.push_back({{"diam mm", "diameter_mm", "diameterMm"}, diameterMm});
    if (units != Units::mm) columns.push_back({{"diam in", "diameter_in", "diameterIn"}, diameterIn});
    if (units != Units::in) columns.push_back({{"forme mm", "form_mm", "formMm"}, formMm});
    if (units != Units::mm) columns.push_back({{"forme in", "form_in", "formIn"}, formIn});
    columns.push_back({{"kg/cm2", "stress_kg_cm2", "stressKgCm2"}, stressKg});
    columns.push_back({{"O", "stress_o", "stressO"}, stressOz});
    return columns;
}

std::vector<std::pair<int, int16_t>> curvePoints(const RodDesign& design) {
    std::vector<std::pair<int, int16_t>> points;
    for (int p = 0; p <= design.rodLength && design.stressCurve.contains(p); ++p)
        if (design.stressCurve[p] != 0) points.emplace_back(p, design.stressCurve[p]);
    return points;
}

}  // namespace

output::Table stationTable(const std::vector<Station>& stations, Units units) {
    const std::vector<StationColumn> columns = columnsFor(units);
    output::Table table;
    for (const StationColumn& c : columns) table.columns.push_back(c.column);
    for (const Station& s : stations) {
        std::vector<output::Cell> row;
        for (const StationColumn& c : columns) row.push_back(output::numberCell(c.value(s)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

Json taperJson(const RodDesign& design, const std::vector<Station>& stations, Units units) {
    Json json = Json::object();
    json["rodName"] = utf8FromCp850(design.rodName);
    json["rodLengthCm"] = design.rodLength;
    json["hollowStartCm"] = design.hollowStart;
    json.update(figuresJson(designFigures(design)));
    json["stations"] = output::jsonRows(stationTable(stations, units));
    Json profile = Json::array(), stress = Json::array();
    for (int i = 0; i <= design.taperProfile.upperBound(); ++i) profile.push_back(design.taperProfile[i]);
    for (int i = 0; i <= design.stressPerCm.upperBound(); ++i) stress.push_back(design.stressPerCm[i]);
    json["taperProfileCm"] = std::move(profile);
    json["stressPerCmKgCm2"] = std::move(stress);
    return json;
}

output::Table stressPointTable(const RodDesign& design) {
    output::Table table{{{"pos cm", "position_cm", "positionCm"},
                         {"kg/cm2", "stress_kg_cm2", "stressKgCm2"},
                         {"O", "stress_o", "stressO"}},
                        {}};
    for (const auto& [p, k] : curvePoints(design))
        table.rows.push_back({output::numberCell(std::to_string(p)), output::numberCell(std::to_string(k)),
                              output::numberCell(std::to_string(stressInOunces(k)))});
    return table;
}

}  // namespace kalmor::results
