#include "tools/kalmor-calc/Commands.h"

#include <sstream>

#include "bench/Calculations.h"
#include "bench/DesignFiles.h"
#include "bench/Stations.h"
#include "core/calc/TaperComputation.h"
#include "core/fileformats/DesignFileFormat.h"
#include "core/graphs/ProfileGraph.h"
#include "core/graphs/StressGraph.h"
#include "platform/Graphics.h"
#include "report/GraphPng.h"
#include "report/ReportPage.h"
#include "tools/kalmor-calc/ComparisonOutput.h"
#include "tools/kalmor-calc/ConvertCommand.h"
#include "tools/kalmor-calc/DeflectCommand.h"
#include "output/Csv.h"
#include "output/Json.h"
#include "output/Table.h"
#include "tools/kalmor-calc/StationTable.h"
#include "tools/kalmor-calc/SummaryCommand.h"

namespace kalmor::calc {
namespace {

// The JSON of one design among several: "format" and "file" first.
output::Json namedDocument(const std::string& file) {
    output::Json document = output::jsonDocument();
    document["file"] = file;
    return document;
}

// Several designs: text blocks under "==> name <==" lines, CSV rows led by
// the file (the header once), JSON objects in one array.
void runSeveralTapers(const Options& options, FileSystem& files, std::ostream& out) {
    CalculationTables work;
    output::Json all = output::Json::array();
    for (std::size_t i = 0; i < options.designPaths.size(); ++i) {
        const std::string& file = options.designPaths[i];
        RodDesign design = bench::readDesignFile(files, file);
        bench::computeTaperQuietly(design, work);
        const std::vector<bench::Station> stations = bench::stationsOf(design, options.step);
        switch (options.format) {
            case Format::text:
                out << (i == 0 ? "" : "\n") << "==> " << file << " <==\n";
                writeStationsText(out, design, stations, options.units);
                break;
            case Format::csv: {
                const output::Table table = stationTable(stations, options.units);
                if (i == 0) output::writeCsvHeader(out, table, {"file"});
                output::writeCsvRows(out, table, {file});
                break;
            }
            case Format::json:
                all.push_back(namedDocument(file));
                all.back().update(designJson(design, stations, options.units));
                break;
        }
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

// The stations and the stress points of a design as JSON members.
output::Json stressJson(const RodDesign& design, const std::vector<bench::Station>& stations, bench::Units units) {
    return {{"profile", designJson(design, stations, units)}, {"stressCurve", output::jsonRows(stressPointTable(design))}};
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
        const std::vector<bench::Station> stations = bench::stationsOf(design, options.step);
        switch (options.format) {
            case Format::text:
                out << (i == 0 ? "" : "\n") << "==> " << file << " <==\n";
                writeStationsText(out, design, stations, options.units);
                out << "\n";
                writeStressPointsText(out, design);
                break;
            case Format::csv: {
                const output::Table table = stationTable(stations, options.units), curve = stressPointTable(design);
                if (i == 0) output::writeCsvHeader(out, table, {"file"});
                output::writeCsvRows(out, table, {file});
                if (i == 0) output::writeCsvHeader(points, curve, {"file"});
                output::writeCsvRows(points, curve, {file});
                break;
            }
            case Format::json:
                all.push_back(namedDocument(file));
                all.back().update(stressJson(design, stations, options.units));
                break;
        }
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
    const std::vector<bench::Station> stations = bench::stationsOf(design, options.step);
    switch (options.format) {
        case Format::json: {
            output::Json document = output::jsonDocument();
            document.update(stressJson(design, stations, options.units));
            out << output::jsonText(document);
            break;
        }
        case Format::csv:
            output::writeCsvTable(out, stationTable(stations, options.units));
            out << "\n";
            output::writeCsvTable(out, stressPointTable(design));
            break;
        case Format::text:
            writeStationsText(out, design, stations, options.units);
            out << "\n";
            writeStressPointsText(out, design);
            break;
    }
    if (!options.writePath.empty()) bench::saveFile(files, options.writePath, writeDesignText(design));
}

void runCompare(const Options& options, FileSystem& files, std::ostream& out) {
    const std::vector<bench::NamedRod> rods = bench::computedRods(files, options.designPaths);
    writeComparison(out, rods, bench::comparisonRows(rods, options.step), options.units, options.format);
}

void runPlot(const Options& options, FileSystem& files) {
    RodDesign design = bench::readDesignFile(files, options.designPath);
    if (!options.stressPng.empty()) {
        checkStressGraph(design);
        GraphicsPage page;
        drawStressGraphPage(design, page);
        bench::saveFile(files, options.stressPng, report::encodePng(page.bitmap, options.scale));
    }
    if (!options.profilePng.empty()) {
        ProgressListener quiet;
        computeTaper(design, quiet);
        checkProfileGraph(design);
        GraphicsPage page;
        drawProfileGraphPage(design, page);
        bench::saveFile(files, options.profilePng, report::encodePng(page.bitmap, options.scale));
    }
}

// The bench sheet of every design named, with its static test, saved whole or not at all.
void runReport(const Options& options, FileSystem& files) {
    const std::vector<bench::NamedRod> rods = bench::computedRods(files, options.designPaths);
    const std::vector<StaticTest> tests = bench::staticTests(rods);
    const ReportFormat format = reportFormatOf(options.outputPath).value_or(ReportFormat::pdf);
    bench::saveFile(files, options.outputPath, report::renderReport(rods, tests, format, options.paper, options.units));
}

}  // namespace

void runCommand(const Options& options, FileSystem& files, std::ostream& out) {
    switch (options.command) {
        case Command::taper: runTaper(options, files, out); break;
        case Command::stress: runStress(options, files, out); break;
        case Command::plot: runPlot(options, files); break;
        case Command::compare: runCompare(options, files, out); break;
        case Command::report: runReport(options, files); break;
        case Command::deflect: runDeflect(options, files, out); break;
        case Command::convert: runConvert(options, files, out); break;
        case Command::summary: runSummary(options, files, out); break;
        case Command::help:
        case Command::version: break;
    }
}

}  // namespace kalmor::calc
