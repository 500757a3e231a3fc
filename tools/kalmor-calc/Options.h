#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/DesignConversion.h"
#include "bench/BenchError.h"
#include "bench/Calculations.h"
#include "bench/DeflectionRequest.h"
#include "bench/MeasureRequest.h"
#include "bench/ShownUnits.h"
#include "bench/Stations.h"
#include "platform/FileSystem.h"
#include "report/ReportFormat.h"
#include "tools/kalmor-calc/MatchOptions.h"

namespace kalmor::calc {

using bench::UsageError;

struct Subcommand;

using bench::Units;
enum class Format { text, csv, json };
using report::Paper;
using report::ReportFormat;

// What a command line asks: the subcommand and the values of its options
// (CommandLine.h reads them, each subcommand's file declares its own).
struct Options {
    const Subcommand* subcommand = nullptr;  // none for --help and --version alone
    bool help = false;                       // --help: the usage (of the subcommand, if any)
    bool version = false;
    std::string designPath;                // the first of designPaths
    std::vector<std::string> designPaths;  // every design named (several for taper, stress, report, compare, summary)
    bench::StationStep step;  // every 5 cm unless asked
    Units units = Units::both;
    Format format = Format::text;
    std::string profilePath;  // stress, convert, deflect, measure: the measured profile
    std::string writePath;    // stress, convert, match: the new design
    std::string curveCsv;     // stress: the points of the stress curve, a CSV table of their own
    std::string profilePng;   // plot
    std::string stressPng;    // plot
    int scale = 1;            // plot, deflect
    std::string outputPath;   // report: FILE.pdf, .svg or .png
    Paper paper = Paper::a4;  // report
    bench::DeflectionRequest deflect;  // deflect; measure takes its clamp, modulus and own weight, match its clamp and modulus
    double tipMass = bench::MeasureRequest{}.tipMass;  // measure: g
    std::string deflectPng;   // deflect: the shapes drawn in a PNG, at scale
    std::string deflectSvg;   // deflect: the same drawing in an SVG
    std::string loadsCsv;     // deflect: a row per load (its figures and the settings), a CSV table of their own
    DesignChanges changes;    // convert
    std::string typedLine;    // convert: --line as typed, stated with the weight it gives
    bool lineWeightTyped = false;
    MatchOptions match;
    bool force = false;       // stress, convert, match: the new design may replace a file
    std::optional<bench::HollowWalls> hollow;  // convert: the walls of a hollow-built rod (mm)
    bool keepStiffness = false;                // convert: thickened to the solid rod's second moment
    std::string sortColumn;   // summary
};

// Whether the options were read for the subcommand of this name.
bool isSubcommand(const Options& options, std::string_view name);

// What --write may replace: a regular file with --force, nothing without.
inline FileSystem::Replacing replacingOf(const Options& options) {
    return options.force ? FileSystem::Replacing::regularFile : FileSystem::Replacing::nothing;
}

}  // namespace kalmor::calc
