#include "tools/kalmor-calc/Commands.h"

#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "platform/Graphics.h"
#include "core/design/DesignChecks.h"
#include "core/calc/StressFromProfile.h"
#include "core/graphs/StressGraph.h"
#include "core/graphs/ProfileGraph.h"
#include "core/calc/ProfileJoin.h"
#include "core/calc/TaperComputation.h"
#include "tools/kalmor-calc/PngWriter.h"
#include "tools/kalmor-calc/ProfileCsv.h"
#include "tools/kalmor-calc/StationTable.h"

namespace kalmor::calc {
namespace {

RodDesign readDesignFile(FileSystem& files, const std::string& path) {
    RodDesign design;
    createStartupTables(design);
    readDesign(files.read(cp850(path)), design);
    return design;
}

// A whole file written at once: the previous one stays until the new one is complete.
void saveFile(FileSystem& files, const std::string& name, const std::string& bytes) {
    auto writer = files.create(cp850(name));
    writer->write(bytes);
    writer->commit();
}

void runTaper(const Options& options, FileSystem& files, std::ostream& out) {
    RodDesign design = readDesignFile(files, options.designPath);
    ProgressListener quiet;
    computeTaper(design, quiet);
    writeStations(out, design, stationsOf(design, options.step), options.units, options.format);
}

void runStress(const Options& options, FileSystem& files, std::ostream& out) {
    RodDesign design = readDesignFile(files, options.designPath);
    checkRodLength(design);
    design.taperProfile = joinProfilePoints(readProfileCsv(files.read(cp850(options.profilePath)), design.rodLength));
    ProgressListener quiet;
    computeStressFromProfile(design, quiet);

    const std::vector<Station> stations = stationsOf(design, options.step);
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
    if (!options.writePath.empty()) saveFile(files, options.writePath, writeDesignText(design));
}

void runPlot(const Options& options, FileSystem& files) {
    RodDesign design = readDesignFile(files, options.designPath);
    if (!options.stressPng.empty()) {
        checkStressGraph(design);
        GraphicsPage page;
        drawStressGraphPage(design, page);
        saveFile(files, options.stressPng, encodePng(page.bitmap, options.scale));
    }
    if (!options.profilePng.empty()) {
        ProgressListener quiet;
        computeTaper(design, quiet);
        checkProfileGraph(design);
        GraphicsPage page;
        drawProfileGraphPage(design, page);
        saveFile(files, options.profilePng, encodePng(page.bitmap, options.scale));
    }
}

}  // namespace

void runCommand(const Options& options, FileSystem& files, std::ostream& out) {
    switch (options.command) {
        case Command::taper: runTaper(options, files, out); break;
        case Command::stress: runStress(options, files, out); break;
        case Command::plot: runPlot(options, files); break;
        case Command::help:
        case Command::version: break;
    }
}

}  // namespace kalmor::calc
