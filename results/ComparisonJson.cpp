#include "results/ComparisonJson.h"

#include <cctype>
#include <utility>

#include "bench/PrintedLength.h"
#include "platform/Cp850.h"

namespace kalmor::results {
namespace {

using namespace bench;

// Per unit, the diameters of the rods and their differences to the first, null
// where a rod has none.
output::Json unitArrays(const ComparisonRow& row, const NamedUnit& u) {
    output::Json diameters = output::Json::array(), differences = output::Json::array();
    for (const auto& d : row.diameters) {
        diameters.push_back(d ? output::jsonNumber(printedLength(*d, u.unit)) : nullptr);
        differences.push_back(d && row.diameters[0] ? output::jsonNumber(printedDifference(*row.diameters[0], *d, u.unit))
                                                    : nullptr);
    }
    std::string key = u.name;  // "Mm", "In" in the keys' camel case
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return {{"diameter" + key, diameters}, {"difference" + key, differences}};
}

}  // namespace

std::string comparedPositionCm(const ComparisonRow& row) { return printedLength(row.positionCm, {toCentimetres, 0}); }
std::string comparedPositionIn(const ComparisonRow& row) { return printedLength(row.positionCm, {toInches, 2}); }

output::Json comparisonJson(const std::vector<NamedRod>& rods, const std::vector<ComparisonRow>& rows, Units units) {
    output::Json document = output::jsonDocument();
    output::Json& designs = document["designs"] = output::Json::array();
    for (const NamedRod& rod : rods)
        designs.push_back({{"file", rod.fileName}, {"rodName", utf8FromCp850(rod.design.rodName)},
                           {"rodLengthCm", rod.design.rodLength}});
    output::Json& stations = document["stations"] = output::Json::array();
    for (const ComparisonRow& row : rows) {
        output::Json station{{"positionCm", output::jsonNumber(comparedPositionCm(row))}};
        if (units != Units::mm) station["positionIn"] = output::jsonNumber(comparedPositionIn(row));
        for (const NamedUnit& u : shownUnitsOf(units)) station.update(unitArrays(row, u));
        stations.push_back(std::move(station));
    }
    return document;
}

}  // namespace kalmor::results
