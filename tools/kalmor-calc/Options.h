#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calc/DesignConversion.h"
#include "tools/kalmor-calc/DeflectOptions.h"

namespace kalmor::calc {

// A command line that cannot be understood (exit status 2).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Command { taper, stress, plot, report, compare, deflect, convert, summary, help, version };
enum class Units { mm, in, both };
enum class Format { text, csv, json };
enum class Paper { a4, letter };
enum class ReportFormat { pdf, svg, png };

// The most designs one report overlays: each has its own line style.
inline constexpr std::size_t maxReportDesigns = 6;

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
    DeflectOptions deflect;
    DesignChanges changes;    // convert
    bool force = false;       // convert: the new design may replace the old one
    std::string sortColumn;   // summary
};

Options parseOptions(const std::vector<std::string>& arguments);

// The kind of page a report file is, from its extension (any case); none for another.
std::optional<ReportFormat> reportFormatOf(const std::string& path);

extern const char* const usageText;

}  // namespace kalmor::calc
