// report: the bench sheet of one or several designs on a PDF, SVG or PNG page.
#include <ostream>
#include <vector>

#include "bench/Calculations.h"
#include "bench/DesignFiles.h"
#include "report/ReportFormat.h"
#include "tools/kalmor-calc/Pictures.h"
#include "tools/kalmor-calc/SharedOptions.h"

namespace kalmor::calc {
namespace {

// The bench sheet of every design named, with its static test, saved whole or
// not at all. The drawing is loaded, and its fonts made ready, while the
// designs' tests are found; a failure of the calculations is told before one
// of the drawing.
void runReport(const Options& options, FileSystem& files, std::ostream&) {
    const ReportFormat format = report::reportFormatOf(options.outputPath).value_or(ReportFormat::pdf);
    pictures().beginBenchSheet();
    const std::vector<bench::NamedRod> rods = bench::computedRods(files, options.designPaths);
    const std::vector<StaticTest> tests = bench::staticTests(rods, [&] { pictures().prepareBenchSheet(format); });
    bench::saveFile(files, options.outputPath, pictures().benchSheet(rods, tests, format, options.paper, options.units));
}

void checkReport(const Options& options) {
    if (options.outputPath.empty()) throw UsageError("report demande -o FICHE.pdf, .svg ou .png");
    if (!report::reportFormatOf(options.outputPath))
        throw UsageError("extension inconnue pour -o (.pdf, .svg ou .png) : " + options.outputPath);
    if (options.designPaths.size() > report::maxReportDesigns)
        throw UsageError("report prend au plus " + std::to_string(report::maxReportDesigns) + " fichiers de canne");
}

void takePaper(Options& options, const std::string& value, const std::string&) {
    if (value == "a4") options.paper = Paper::a4;
    else if (value == "letter") options.paper = Paper::letter;
    else throw UsageError("format de papier inconnu : " + value);
}

}  // namespace

extern const Subcommand reportCommand{
    "report",
    "report FICHIER.klr [AUTRE.klr ...] -o FICHE.pdf|.svg|.png [--paper a4|letter]\n"
    "                     [--units mm|in|both]\n",
    "report  dessine la fiche d'établi d'une ou de plusieurs cannes sur une page PDF, SVG ou PNG ;\n",
    {{"--output", "-o", true, false, [](Options& o, const std::string& value, const std::string&) { o.outputPath = value; }},
     {"--paper", nullptr, true, false, takePaper},
     unitsOption},
    DesignCount::several,
    checkReport,
    runReport,
};

}  // namespace kalmor::calc
