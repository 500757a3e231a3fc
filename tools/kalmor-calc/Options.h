#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/DesignConversion.h"
#include "bench/BenchError.h"
#include "bench/DeflectionRequest.h"
#include "bench/ShownUnits.h"
#include "report/ReportFormat.h"

namespace kalmor::calc {

using bench::UsageError;

enum class Command { taper, stress, plot, report, compare, deflect, convert, summary, help, version };
using bench::Units;
enum class Format { text, csv, json };
using report::Paper;
using report::ReportFormat;

struct Options {
    Command command = Command::help;
    std::string designPath;                // the first of designPaths
    std::vector<std::string> designPaths;  // every design named (several for taper, stress, report, compare, summary)
    int step = 5;
    Units units = Units::both;
    Format format = Format::text;
    std::string profilePath;  // stress, convert: the measured profile
    std::string writePath;    // stress, convert: the new design
    std::string profilePng;   // plot
    std::string stressPng;    // plot
    int scale = 1;            // plot, deflect
    std::string outputPath;   // report: FILE.pdf, .svg or .png
    Paper paper = Paper::a4;  // report
    bench::DeflectionRequest deflect;
    std::string deflectPng;   // deflect: the shapes drawn in a PNG, at scale
    std::string deflectSvg;   // deflect: the same drawing in an SVG
    DesignChanges changes;    // convert
    bool force = false;       // convert: the new design may replace the old one
    std::string sortColumn;   // summary
};

Options parseOptions(const std::vector<std::string>& arguments);

using report::reportFormatOf;

extern const char* const usageText;

}  // namespace kalmor::calc
