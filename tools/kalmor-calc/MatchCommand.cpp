// match: the design of the family of the design's own curve that bends as the
// targets ask, what was found, then its taper as taper prints it; with
// --write, the new design written whole to a new file (or over a regular one
// with --force, never over a design read). Once it has run half a second,
// each iteration is told on standard error.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <ostream>

#include "bench/DeflectionRequest.h"
#include "bench/DesignFiles.h"
#include "bench/Stations.h"
#include "bench/match/DesignMatch.h"
#include "core/calc/DesignDeflection.h"
#include "core/fileformats/DesignFileFormat.h"
#include "core/numbers/DecimalText.h"
#include "platform/Cp850.h"
#include "results/StationTable.h"
#include "tools/kalmor-calc/MatchOutput.h"
#include "tools/kalmor-calc/OptionValues.h"
#include "tools/kalmor-calc/SharedOptions.h"
#include "tools/kalmor-calc/StationsOutput.h"

namespace kalmor::calc {
namespace {

using Clock = std::chrono::steady_clock;

// Far beyond the second a 240 cm rod takes, short of what a user waits for.
constexpr std::chrono::milliseconds searchTimeAllowed{3000};

// Each iteration with its largest difference, once the match has run half a second.
class ProgressAfterHalfASecond {
public:
    explicit ProgressAfterHalfASecond(std::ostream& progress) : progress_(progress) {}
    void operator()(int iteration, double largestDifference) const {
        if (Clock::now() - start_ < std::chrono::milliseconds(500)) return;
        progress_ << "kalmor-calc : itération " << iteration << ", écart le plus grand "
                  << fixedDecimals(largestDifference * 100, 3) << " %" << std::endl;
    }

private:
    std::ostream& progress_;
    Clock::time_point start_ = Clock::now();
};

// The new design's name, checked before anything is computed.
void checkNewDesignName(const Options& options, FileSystem& files) {
    if (options.writePath.empty()) return;
    for (const std::string* read : {&options.designPath, &options.match.likePath})
        if (!read->empty() && files.sameFile(cp850(*read), cp850(options.writePath)))
            throw UsageError("--write nomme le fichier d'une canne lue : " + options.writePath);
    files.checkWritable(cp850(options.writePath),
                        options.force ? FileSystem::Replacing::regularFile : FileSystem::Replacing::nothing);
}

// A drop at or beyond the free length is none a rod can have.
void checkDrops(const Options& options, double freeLength) {
    for (const bench::MatchTarget& target : options.match.targets)
        if (target.kind == bench::MeasureKind::hangDrop && !(target.value < freeLength))
            throw UsageError("--hang : un abaissement de " + fixedDecimals(target.value, 2) +
                             " cm n'est pas sous la longueur libre (" + fixedDecimals(freeLength, 0) + " cm)");
}

void runMatch(const Options& options, FileSystem& files, std::ostream& out) {
    checkNewDesignName(options, files);
    const RodDesign base = bench::readDesignFile(files, options.designPath);
    bench::MatchSettings settings;
    settings.deflection = bench::deflectionSettingsOf(base, options.deflect.clamp, options.deflect.modulus, true);
    settings.coefficientCount = options.match.shape;
    settings.timeAllowed = searchTimeAllowed;
    const double freeLength = settings.deflection.clamp.value_or(topOfGrip(base));
    checkDrops(options, freeLength);
    std::vector<bench::MatchTarget> targets = options.match.targets;
    if (!options.match.likePath.empty()) {
        std::optional<double> ern;
        if (!targets.empty()) ern = targets.front().value;
        targets = bench::targetsLike(bench::readDesignFile(files, options.match.likePath), base, ern, settings.deflection);
    }

    const bench::MatchResult result = bench::matchDesign(base, targets, settings, ProgressAfterHalfASecond(std::cerr));
    const std::vector<bench::Station> stations = bench::stationsOf(result.design, options.step);
    if (options.format == Format::json) {
        output::Json document = output::jsonDocument();
        document["match"] = matchJson(result, settings.deflection, freeLength);
        document.update(results::taperJson(result.design, stations, options.units));
        out << output::jsonText(document);
    } else {
        writeMatch(out, options.designPath, result, settings.deflection, freeLength);
        out << "\n";
        writeStationsText(out, result.design, stations, options.units);
    }
    if (options.writePath.empty()) return;
    const std::string text = writeDesignText(result.design);
    if (options.force) bench::saveFile(files, options.writePath, text);
    else bench::saveNewFile(files, options.writePath, text);
}

// LOAD:DROP, grams and centimetres: the drop of the tip under a load hung there.
bench::MatchTarget hangTarget(const std::string& value, const std::string& option) {
    const auto colon = value.find(':');
    if (colon == std::string::npos) throw UsageError(option + " attend CHARGE:ABAISSEMENT (g:cm) : " + value);
    const double load = tipWeight(value.substr(0, colon), option);
    return {bench::MeasureKind::hangDrop, positiveNumber(value.substr(colon + 1), option), load};
}

std::size_t countOf(const MatchOptions& match, bench::MeasureKind kind) {
    return static_cast<std::size_t>(std::count_if(match.targets.begin(), match.targets.end(),
                                                  [kind](const bench::MatchTarget& t) { return t.kind == kind; }));
}

// One kind of target, and no more coefficients than targets.
void checkMatch(const Options& options) {
    const MatchOptions& match = options.match;
    const std::size_t hangs = countOf(match, bench::MeasureKind::hangDrop);
    const bool figures = countOf(match, bench::MeasureKind::ern) + countOf(match, bench::MeasureKind::actionAngle) > 0;
    const bool like = !match.likePath.empty();
    if (hangs == 0 && !figures && !like) throw UsageError("match demande une cible : --hang, --ern et --aa, ou --like");
    if (hangs > 0 && (figures || like)) throw UsageError("une seule sorte de cible : --hang, --ern et --aa, ou --like");
    if (like && countOf(match, bench::MeasureKind::actionAngle) > 0)
        throw UsageError("--like donne l'angle d'action de la canne de référence : pas de --aa");
    if (options.format == Format::csv) throw UsageError("match écrit du texte ou du JSON : --format text|json");
    const std::size_t targets = like ? 4 : match.targets.size();
    if (match.shape && static_cast<std::size_t>(*match.shape) > targets)
        throw UsageError("--shape " + std::to_string(*match.shape) + " demande au moins autant de cibles");
}

}  // namespace

extern const Subcommand matchCommand{
    "match",
    "match FICHIER.klr (--hang G:CM... | --ern ERN --aa DEGRÉS | --like REF.klr [--ern ERN])\n"
    "                    [--shape 1|2|3] [--clamp CM] [--modulus KG/CM2 | --modulus-psi PSI]\n"
    "                    [--write NOUVEAU.klr [--force]] [--step N|Ncm|Nin] [--units mm|in|both]\n"
    "                    [--format text|json]\n",
    "match   cherche la courbe, les points de celle de la canne fois a + b·x/L + c·(x/L)²,\n"
    "        qui donne les abaissements mesurés sous des poids à la pointe (--hang g:cm),\n"
    "        l'ERN et l'angle d'action Common Cents, ou l'action d'une autre canne (--like) ;\n",
    {{"--hang", nullptr, true, true,
      [](Options& o, const std::string& value, const std::string& option) {
          o.match.targets.push_back(hangTarget(value, option));
      }},
     {"--ern", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.match.targets.push_back({bench::MeasureKind::ern, positiveNumber(value, option)});
      }},
     {"--aa", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          const double angle = positiveNumber(value, option);
          if (!(angle < 90)) throw UsageError("--aa doit être entre 0 et 90 degrés : " + value);
          o.match.targets.push_back({bench::MeasureKind::actionAngle, angle});
      }},
     {"--like", nullptr, true, false, [](Options& o, const std::string& value, const std::string&) { o.match.likePath = value; }},
     {"--shape", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string&) {
          if (value != "1" && value != "2" && value != "3") throw UsageError("--shape vaut 1, 2 ou 3");
          o.match.shape = value[0] - '0';
      }},
     clampOption,
     modulusOption,
     modulusPsiOption,
     writeOption,
     {"--force", nullptr, false, false, [](Options& o, const std::string&, const std::string&) { o.force = true; }},
     stepOption,
     unitsOption,
     formatOption},
    DesignCount::one,
    checkMatch,
    runMatch,
};

}  // namespace kalmor::calc
