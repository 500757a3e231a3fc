// deflect: the design bent at the clamp under tip loads, and the third load.
#include <sstream>
#include <vector>

#include "bench/DeflectionRequest.h"
#include "bench/DesignFiles.h"
#include "bench/MeasuredProfile.h"
#include "core/calc/DesignDeflection.h"
#include "core/numbers/DecimalText.h"
#include "output/Table.h"
#include "results/DeflectionTables.h"
#include "tools/kalmor-calc/DeflectReport.h"
#include "tools/kalmor-calc/Pictures.h"
#include "tools/kalmor-calc/OptionValues.h"
#include "tools/kalmor-calc/SharedOptions.h"

namespace kalmor::calc {
namespace {

// The pictures and the loads' table asked for, written whole or none.
void writeFiles(const Options& options, FileSystem& files, const bench::DeflectionReport& report) {
    std::vector<bench::FileToSave> written;
    if (!options.deflectPng.empty())
        written.push_back({options.deflectPng,
                           calc::pictures().deflectionPage(report, ReportFormat::png, options.units, options.scale)});
    if (!options.deflectSvg.empty())
        written.push_back({options.deflectSvg,
                           calc::pictures().deflectionPage(report, ReportFormat::svg, options.units, options.scale)});
    if (!options.loadsCsv.empty()) {
        std::ostringstream loads;
        output::writeCsvTable(loads, results::deflectionLoadsTable(report));
        written.push_back({options.loadsCsv, loads.str()});
    }
    bench::saveFilesTogether(files, written);
}

void runDeflect(const Options& options, FileSystem& files, std::ostream& out) {
    RodDesign read = bench::readDesignFile(files, options.designPath);
    std::optional<std::string> profileCsv;
    if (!options.profilePath.empty()) profileCsv = bench::readInputFile(files, options.profilePath);
    const RodDesign design = bench::profiledDesign(std::move(read), profileCsv);
    bench::DeflectionRequest request = options.deflect;
    if (profileCsv) request.measuredProfile = bench::measuredProfilePoints(*profileCsv, design.rodLength);
    const bench::DeflectionReport report = bench::deflect(design, request);
    writeFiles(options, files, report);
    writeDeflectionReport(out, report, options.format);
}

// A picture of the shapes, its name ending as its kind.
std::string pictureName(const std::string& value, const std::string& option, ReportFormat format) {
    if (report::reportFormatOf(value) != format)
        throw UsageError("extension inconnue pour " + option + (format == ReportFormat::png ? " (.png) : " : " (.svg) : ") +
                         value);
    return value;
}

void checkDeflect(const Options& options) {
    const bench::DeflectionRequest& d = options.deflect;
    if (d.loads.empty() && !d.third && !d.sdl && !d.pr) throw UsageError("deflect demande --load, --third, --sdl ou --pr");
    // Each load once, as the outputs name it (to the hundredth of a gram).
    for (std::size_t i = 0; i < d.loads.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (shortNumber(d.loads[i]) == shortNumber(d.loads[j]))
                throw UsageError("--load " + shortNumber(d.loads[i]) + " : charge déjà demandée (au centième de gramme)");
    const std::size_t shapes = d.loads.size() + (d.third ? 1 : 0) + (d.sdl ? 1 : 0) + (d.pr ? 1 : 0);
    if ((!options.deflectPng.empty() || !options.deflectSvg.empty()) && shapes > report::maxDrawnCurves)
        throw UsageError("--png et --svg dessinent au plus " + std::to_string(report::maxDrawnCurves) + " charges");
}

}  // namespace

extern const Subcommand deflectCommand{
    "deflect",
    "deflect FICHIER.klr [--load G]... [--third] [--profile PROFIL.csv] [--clamp CM]\n"
    "                      [--modulus KG/CM2 | --modulus-psi PSI] [--no-self-weight]\n"
    "                      [--format text|csv|json] [--png FLEXION.png] [--svg FLEXION.svg]\n"
    "                      [--scale 1|2] [--units mm|in|both] [--sdl] [--pr] [--loads-csv CHARGES.csv]\n",
    "deflect calcule la flexion de la canne tenue à l'horizontale sous un poids à la pointe\n"
    "        (--load en grammes, répétable) et cherche le poids qui abaisse la pointe d'un tiers\n"
    "        de la longueur libre (--third), d'un tiers (--sdl) ou de la moitié (--pr) de la\n"
    "        longueur de la canne ; --png et --svg dessinent les formes à l'échelle,\n"
    "        --loads-csv écrit une ligne par charge dans un fichier CSV ;\n",
    {{"--load", nullptr, true, true,
      [](Options& o, const std::string& value, const std::string& option) { o.deflect.loads.push_back(tipWeight(value, option)); }},
     {"--third", nullptr, false, false, [](Options& o, const std::string&, const std::string&) { o.deflect.third = true; }},
     {"--sdl", nullptr, false, false, [](Options& o, const std::string&, const std::string&) { o.deflect.sdl = true; }},
     {"--pr", nullptr, false, false, [](Options& o, const std::string&, const std::string&) { o.deflect.pr = true; }},
     profileOption,
     clampOption,
     modulusOption,
     modulusPsiOption,
     noSelfWeightOption,
     formatOption,
     {"--loads-csv", nullptr, true, false, [](Options& o, const std::string& value, const std::string&) { o.loadsCsv = value; }},
     {"--png", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.deflectPng = pictureName(value, option, ReportFormat::png);
      }},
     {"--svg", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.deflectSvg = pictureName(value, option, ReportFormat::svg);
      }},
     scaleOption,
     unitsOption},
    DesignCount::one,
    checkDeflect,
    runDeflect,
};

}  // namespace kalmor::calc
