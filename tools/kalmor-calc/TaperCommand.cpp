// taper: the taper of each design from its stress curve, at its stations.
#include <ostream>
#include <vector>

#include "bench/Calculations.h"
#include "bench/DesignFiles.h"
#include "bench/Stations.h"
#include "output/Json.h"
#include "output/ShownText.h"
#include "output/Table.h"
#include "results/StationTable.h"
#include "tools/kalmor-calc/NamedDocument.h"
#include "tools/kalmor-calc/SharedOptions.h"
#include "tools/kalmor-calc/StationsOutput.h"

namespace kalmor::calc {
namespace {

// Several designs: text blocks under "==> name <==" lines, CSV rows led by
// the file (the header once), JSON objects in one array.
void runSeveralTapers(const Options& options, FileSystem& files, std::ostream& out) {
    CalculationTables work;
    output::Json all = output::Json::array();
    for (std::size_t i = 0; i < options.designPaths.size(); ++i) {
        const std::string& file = options.designPaths[i];
        RodDesign design = bench::readDesignFile(files, file);
        bench::onDesignFile(file, [&] {
            bench::computeTaperQuietly(design, work);
            const std::vector<bench::Station> stations = bench::stationsOf(design, options.step);
            switch (options.format) {
                case Format::text:
                    out << (i == 0 ? "" : "\n") << "==> " << output::withControlsEscaped(file) << " <==\n";
                    writeStationsText(out, design, stations, options.units);
                    break;
                case Format::csv: {
                    const output::Table table = results::stationTable(stations, options.units);
                    if (i == 0) output::writeCsvHeader(out, table, {"file"});
                    output::writeCsvRows(out, table, {output::withControlsEscaped(file)});
                    break;
                }
                case Format::json:
                    all.push_back(namedDocument(file));
                    all.back().update(results::taperJson(design, stations, options.units));
                    break;
            }
        });
    }
    if (options.format == Format::json) out << output::jsonText(all);
}

void runTaper(const Options& options, FileSystem& files, std::ostream& out) {
    if (options.designPaths.size() > 1) {
        runSeveralTapers(options, files, out);
        return;
    }
    CalculationTables work;
    RodDesign design = bench::readDesignFile(files, options.designPath);
    bench::computeTaperQuietly(design, work);
    writeStations(out, design, bench::stationsOf(design, options.step), options.units, options.format);
}

}  // namespace

extern const Subcommand taperCommand{
    "taper",
    "taper FICHIER.klr [AUTRE.klr ...] [--step N|Ncm|Nin] [--units mm|in|both] [--format text|csv|json]\n",
    "taper   calcule le profil de la canne à partir de sa courbe de contraintes ;\n",
    {stepOption, unitsOption, formatOption},
    DesignCount::several,
    nullptr,
    runTaper,
};

}  // namespace kalmor::calc
