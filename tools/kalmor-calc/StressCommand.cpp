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

// The points of the stress curves, a table of their own for --curve-csv: led
// by the file of each design when there are several, as the stations are.
class CurveTable {
public:
    explicit CurveTable(const Options& options) : wanted_(!options.curveCsv.empty()), several_(options.designPaths.size() > 1) {}
    void add(const RodDesign& design, const std::string& shownFile) {
        if (!wanted_) return;
        const output::Table points = results::stressPointTable(design);
        if (!several_) {
            output::writeCsvTable(csv_, points);
            return;
        }
        if (!headed_) output::writeCsvHeader(csv_, points, {"file"});
        output::writeCsvRows(csv_, points, {shownFile});
        headed_ = true;
    }
    std::string text() const { return csv_.str(); }

private:
    bool wanted_, several_;
    bool headed_ = false;
    std::ostringstream csv_;
};

// Several designs on one profile: text blocks, CSV stations led by the file,
// JSON objects in one array.
void runSeveralStresses(const Options& options, FileSystem& files, const std::string& profileCsv,
                        CalculationTables& work, std::ostream& out) {
    CurveTable curve(options);
    output::Json all = output::Json::array();
    for (std::size_t i = 0; i < options.designPaths.size(); ++i) {
        const std::string& file = options.designPaths[i];
        const RodDesign design = bench::stressOfProfile(files, file, profileCsv, work);
        const std::string shown = output::withControlsEscaped(file);
        bench::onDesignFile(file, [&] {
            const std::vector<bench::Station> stations = bench::stationsOf(design, options.step);
            curve.add(design, shown);
            switch (options.format) {
                case Format::text:
                    out << (i == 0 ? "" : "\n") << "==> " << shown << " <==\n";
                    writeStationsText(out, design, stations, options.units);
                    out << "\n";
                    writeStressPointsText(out, design);
                    break;
                case Format::csv: {
                    const output::Table table = results::stationTable(stations, options.units);
                    if (i == 0) output::writeCsvHeader(out, table, {"file"});
                    output::writeCsvRows(out, table, {shown});
                    break;
                }
                case Format::json:
                    all.push_back(namedDocument(file));
                    all.back().update(stressJson(design, stations, options.units));
                    break;
            }
        });
    }
    if (options.format == Format::json) out << output::jsonText(all);
    if (!options.curveCsv.empty()) bench::saveFile(files, options.curveCsv, curve.text());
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
        case Format::csv: output::writeCsvTable(out, results::stationTable(stations, options.units)); break;
        case Format::text:
            writeStationsText(out, design, stations, options.units);
            out << "\n";
            writeStressPointsText(out, design);
            break;
    }
    // The new design and the curve's table whole, or neither.
    std::vector<bench::FileToSave> written;
    if (!options.writePath.empty()) written.push_back({options.writePath, writeDesignText(design), replacingOf(options)});
    if (!options.curveCsv.empty()) {
        CurveTable curve(options);
        curve.add(design, "");
        written.push_back({options.curveCsv, curve.text()});
    }
    bench::saveFilesTogether(files, written);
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
    "                     [--format text|csv|json] [--curve-csv COURBE.csv]\n"
    "                     [--write NOUVEAU.klr [--name NOM] [--force]]\n",
    "stress  calcule la courbe de contraintes d'un profil mesuré (CSV : position,diamètre,\n"
    "        avec un en-tête qui nomme les unités : cm et mm, ou in et in) ; --curve-csv\n"
    "        écrit les points de la courbe dans un fichier CSV ;\n",
    {profileOption, stepOption, unitsOption, formatOption, writeOption, forceOption,
     {"--curve-csv", nullptr, true, false, [](Options& o, const std::string& value, const std::string&) { o.curveCsv = value; }},
     {"--name", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) { o.changes.rodName = rodNameOption(value, option); }}},
    DesignCount::several,
    checkStress,
    runStress,
};

}  // namespace kalmor::calc
