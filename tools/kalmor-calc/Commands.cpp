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
#include "tools/kalmor-calc/StationTable.h"
#include "tools/kalmor-calc/SummaryCommand.h"

namespace kalmor::calc {
namespace {

// Several designs on one profile: text blocks, CSV with the stations of all
// first and then the points of all, JSON objects in one array.
void runSeveralStresses(const Options& options, FileSystem& files, const std::string& profileCsv,
                        CalculationTables& work, std::ostream& out) {
    std::ostringstream points;
    for (std::size_t i = 0; i < options.designPaths.size(); ++i) {
        const RodDesign design = bench::stressOfProfile(files, options.designPaths[i], profileCsv, work);
        const NamedDesign named{options.designPaths[i], i == 0};
        const std::vector<Station> stations = bench::stationsOf(design, options.step);
        switch (options.format) {
            case Format::text:
                writeNamedStations(out, named, design, stations, options.units, options.format);
                out << "\n";
                writeStressPoints(out, design, options.format);
                break;
            case Format::csv:
                writeNamedStations(out, named, design, stations, options.units, options.format);
                writeNamedStressPoints(points, named, design, options.format);
                break;
            case Format::json:
                out << (named.first ? "[\n" : ",\n") << "{\"file\": " << jsonString(named.fileName) << ", \"profile\":\n";
                writeStations(out, design, stations, options.units, options.format);
                out << ",\"StressCurve\": ";
                writeStressPoints(out, design, options.format);
                out << "}";
                break;
        }
    }
    if (options.format == Format::csv) out << "\n" << points.str();
    if (options.format == Format::json) out << "\n]\n";
}

void runTaper(const Options& options, FileSystem& files, std::ostream& out) {
    CalculationTables work;
    const bool several = options.designPaths.size() > 1;
    for (std::size_t i = 0; i < options.designPaths.size(); ++i) {
        RodDesign design = bench::readDesignFile(files, options.designPaths[i]);
        bench::computeTaperQuietly(design, work);
        const std::vector<Station> stations = bench::stationsOf(design, options.step);
        if (several)
            writeNamedStations(out, {options.designPaths[i], i == 0}, design, stations, options.units, options.format);
        else
            writeStations(out, design, stations, options.units, options.format);
    }
    if (several) finishNamedOutput(out, options.format);
}

void runStress(const Options& options, FileSystem& files, std::ostream& out) {
    const std::string profileCsv = bench::readInputFile(files, options.profilePath);
    CalculationTables work;
    if (options.designPaths.size() > 1) {
        runSeveralStresses(options, files, profileCsv, work, out);
        return;
    }
    RodDesign design = bench::stressOfProfile(files, options.designPath, profileCsv, work);
    const std::vector<Station> stations = bench::stationsOf(design, options.step);
    if (options.format == Format::json) {
        out << "{\"profile\":\n";
        writeStations(out, design, stations, options.units, options.format);
        out << ",\"StressCurve\": ";
        writeStressPoints(out, design, options.format);
        out << "}\n";
    } else {
        writeStations(out, design, stations, options.units, options.format);
        out << "\n";
        writeStressPoints(out, design, options.format);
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
