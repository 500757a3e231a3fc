// stress: the stress curve of a measured profile on each design.
#include <ostream>
#include <sstream>
#include <vector>

#include "bench/Calculations.h"
#include "bench/DesignFiles.h"
#include "bench/Stations.h"
#include "core/fileformats/DesignFileFormat.h"
#include "output/Json.h"
#include "output/ShownText.h"
#include "output/Table.h"
#include "results/StationTable.h"
#include "tools/kalmor-calc/NamedDocument.h"
#include "tools/kalmor-calc/OptionValues.h"
#include "tools/kalmor-calc/SharedOptions.h"
#include "tools/kalmor-calc/StationsOutput.h"

namespace kalmor::calc {
namespace {

// The stations and the stress points of a design as JSON members.
output::Json stressJson(const RodDesign& design, const std::vector<bench::Station>& stations, bench::Units units) {
    return {{"profile", results::taperJson(design, stations, units)},
            {"stressCurve", output::jsonRows(results::stressPointTable(design))}};
}

// Several designs on one profile: text blocks, CSV with the stations of all
// first and then the points of all, JSON objects in one array.
void runSeveralStresses(const Options& options, FileSystem& files, const std::string& profileCsv,
                        CalculationTables& work, std::ostream& out) {
    std::ostringstream points;
    output::Json all = output::Json::array();
    for (std::size_t i = 0; i < options.designPaths.size(); ++i) {
        const std::string& file = options.designPaths[i];
        const RodDesign design = bench::stressOfProfile(files, file, profileCsv, work);
        const std::string shown = output::withControlsEscaped(file);
        bench::onDesignFile(file, [&] {
            const std::vector<bench::Station> stations = bench::stationsOf(design, options.step);
            switch (options.format) {
                case Format::text:
                    out << (i == 0 ? "" : "\n") << "==> " << shown << " <==\n";
                    writeStationsText(out, design, stations, options.units);
                    out << "\n";
                    writeStressPointsText(out, design);
                    break;
                case Format::csv: {
                    const output::Table table = results::stationTable(stations, options.units);
                    const output::Table curve = results::stressPointTable(design);
                    if (i == 0) output::writeCsvHeader(out, table, {"file"});
                    output::writeCsvRows(out, table, {shown});
                    if (i == 0) output::writeCsvHeader(points, curve, {"file"});
                    output::writeCsvRows(points, curve, {shown});
                    break;
                }
                case Format::json:
                    all.push_back(namedDocument(file));
                    all.back().update(stressJson(design, stations, options.units));
                    break;
            }
        });
    }
    if (options.format == Format::csv) out << "\n" << points.str();
    if (options.format == Format::json) out << output::jsonText(all);
}

void runStress(const Options& options, FileSystem& files, std::ostream& out) {
    const std::string profileCsv = bench::readInputFile(files, options.profilePath);
    CalculationTables work;
    if (options.designPaths.size() > 1) {
        runSeveralStresses(options, files, profileCsv, work, out);
        return;
    }
    RodDesign design = bench::stressOfProfile(files, options.designPath, profileCsv, work);
    if (options.changes.rodName) design.rodName = *options.changes.rodName;
    const std::vector<bench::Station> stations = bench::stationsOf(design, options.step);
    switch (options.format) {
        case Format::json: {
            output::Json document = output::jsonDocument();
            document.update(stressJson(design, stations, options.units));
            out << output::jsonText(document);
            break;
        }
        case Format::csv:
            output::writeCsvTable(out, results::stationTable(stations, options.units));
            out << "\n";
            output::writeCsvTable(out, results::stressPointTable(design));
            break;
        case Format::text:
            writeStationsText(out, design, stations, options.units);
            out << "\n";
            writeStressPointsText(out, design);
            break;
    }
    if (!options.writePath.empty()) bench::saveFile(files, options.writePath, writeDesignText(design), replacingOf(options));
}

void checkStress(const Options& options) {
    if (options.designPaths.size() > 1 && !options.writePath.empty()) throw UsageError("--write ne prend qu'un fichier de canne");
    if (options.profilePath.empty()) throw UsageError("stress demande --profile");
    if (options.changes.rodName && options.writePath.empty()) throw UsageError("--name va avec --write");
}

}  // namespace

extern const Subcommand stressCommand{
    "stress",
    "stress FICHIER.klr [AUTRE.klr ...] --profile PROFIL.csv [--step N|Ncm|Nin] [--units mm|in|both]\n"
    "                     [--format text|csv|json] [--write NOUVEAU.klr [--name NOM] [--force]]\n",
    "stress  calcule la courbe de contraintes d'un profil mesuré (CSV : position,diamètre,\n"
    "        avec un en-tête qui nomme les unités : cm et mm, ou in et in) ;\n",
    {profileOption, stepOption, unitsOption, formatOption, writeOption, forceOption,
     {"--name", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) { o.changes.rodName = rodNameOption(value, option); }}},
    DesignCount::several,
    checkStress,
    runStress,
};

}  // namespace kalmor::calc
