#include "tools/kalmor-calc/StationsOutput.h"

#include "core/calc/DesignFigures.h"
#include "output/Json.h"
#include "output/ShownText.h"
#include "output/Table.h"
#include "results/StationTable.h"
#include "tools/kalmor-calc/FiguresText.h"

namespace kalmor::calc {
namespace {

constexpr std::size_t columnWidth = 10;

}  // namespace

void writeStationsText(std::ostream& out, const RodDesign& design, const std::vector<bench::Station>& stations,
                       bench::Units units) {
    out << output::shownText(design.rodName) << "\n";
    out << "Longueur " << design.rodLength << " cm, ";
    if (design.minWall == 0) out << "canne pleine\n";
    else out << "évidement à partir de " << design.hollowStart << " cm\n";
    writeFiguresText(out, designFigures(design));
    out << "\n";
    output::writeTextTable(out, results::stationTable(stations, units), {columnWidth});
}

void writeStations(std::ostream& out, const RodDesign& design, const std::vector<bench::Station>& stations,
                   bench::Units units, Format format) {
    switch (format) {
        case Format::text: writeStationsText(out, design, stations, units); break;
        case Format::csv: output::writeCsvTable(out, results::stationTable(stations, units)); break;
        case Format::json: {
            output::Json document = output::jsonDocument();
            document.update(results::taperJson(design, stations, units));
            out << output::jsonText(document);
            break;
        }
    }
}

void writeStressPointsText(std::ostream& out, const RodDesign& design) {
    out << "Points de la courbe de contraintes :\n";
    output::writeTextTable(out, results::stressPointTable(design), {columnWidth});
}

}  // namespace kalmor::calc
