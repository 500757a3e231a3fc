// measure: the rod maker's measures of each design named (its profile
// computed, or measured with --profile), held as deflect holds it, in text,
// CSV or JSON.
#include <optional>
#include <string>
#include <vector>

#include "bench/DeflectionRequest.h"
#include "bench/DesignFiles.h"
#include "bench/MeasureRequest.h"
#include "bench/MeasuredProfile.h"
#include "tools/kalmor-calc/MeasureOutput.h"
#include "tools/kalmor-calc/OptionValues.h"
#include "tools/kalmor-calc/SharedOptions.h"

namespace kalmor::calc {
namespace {

void runMeasure(const Options& options, FileSystem& files, std::ostream& out) {
    std::optional<std::string> profileCsv;
    if (!options.profilePath.empty()) profileCsv = bench::readInputFile(files, options.profilePath);
    bench::MeasureRequest request;
    request.clamp = options.deflect.clamp;
    request.modulus = options.deflect.modulus;
    request.selfWeight = options.deflect.selfWeight;
    request.tipMass = options.tipMass;
    // Every design measured before anything is written.
    std::vector<NamedMeasures> all;
    for (const std::string& path : options.designPaths) {
        const RodDesign design = bench::profiledDesign(bench::readDesignFile(files, path), profileCsv);
        if (profileCsv) request.measuredProfile = bench::measuredProfilePoints(*profileCsv, design.rodLength);
        all.push_back({path, bench::measure(design, request)});
    }
    writeMeasures(out, all, options.format);
}

}  // namespace

extern const Subcommand measureCommand{
    "measure",
    "measure FICHIER.klr [AUTRE.klr ...] [--profile PROFIL.csv] [--clamp CM]\n"
    "                      [--modulus KG/CM2 | --modulus-psi PSI] [--no-self-weight] [--tip-mass G]\n"
    "                      [--format text|csv|json]\n",
    "measure les mesures du monteur : Common Cents (SDL, ERN, AA, PR, TP, DBI), fréquences\n"
    "        propres (blank, canne finie, avec une masse à la pointe), masse, équilibre et\n"
    "        moment d'inertie autour du talon ;\n",
    {profileOption,
     clampOption,
     modulusOption,
     modulusPsiOption,
     noSelfWeightOption,
     {"--tip-mass", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) { o.tipMass = tipWeight(value, option); }},
     formatOption},
    DesignCount::several,
    nullptr,
    runMeasure,
};

}  // namespace kalmor::calc
