#include "tools/kalmor-calc/MatchOutput.h"

#include <algorithm>
#include <cmath>

#include "bench/match/StressFactor.h"
#include "core/numbers/DecimalText.h"
#include "output/ShownText.h"
#include "output/TextCells.h"

namespace kalmor::calc {
namespace {

constexpr std::size_t nameWidth = 32, measureWidth = 12, differenceWidth = 11;

constexpr const char* coefficientNames[] = {"a", "b", "c"};
// A coefficient that 1 % on the measures moves by more is ill determined by them.
constexpr double illDetermined = 0.1;

std::string coefficientsText(const bench::StressFactor& factor) {
    std::string text;
    for (std::size_t i = 0; i < factor.coefficients.size(); ++i)
        text += (i ? ", " : "") + std::string(coefficientNames[i]) + " = " + fixedDecimals(factor.coefficients[i], 6);
    return text;
}

std::string spreadText(const std::vector<double>& spread) {
    std::string text;
    for (std::size_t i = 0; i < spread.size(); ++i)
        text += (i ? ", " : "") + std::string(coefficientNames[i]) + " de ±" +
                (std::isfinite(spread[i]) ? fixedDecimals(spread[i], 4) : std::string("l'infini"));
    return text;
}

// Signed, and +0.000 for what rounds to nothing either way.
std::string signedPercent(double share) {
    const std::string size = fixedDecimals(std::fabs(share) * 100, 3);
    return (share < 0 && size != fixedDecimals(0, 3) ? "-" : "+") + size + " %";
}

std::string conclusion(bench::MatchEnd end) {
    switch (end) {
        case bench::MatchEnd::withinTolerance: return "Chaque cible est atteinte à 1e-4 près d'elle-même.";
        case bench::MatchEnd::withinResolution: return "Au plus près que permettent les kg/cm2 entiers des points de la courbe.";
        case bench::MatchEnd::leastSquares: break;
    }
    return "Les écarts relatifs sont les moindres carrés que la famille donne.";
}

const char* measureKey(bench::MeasureKind kind) {
    switch (kind) {
        case bench::MeasureKind::hangDrop: return "hangDropCm";
        case bench::MeasureKind::ern: return "ern";
        case bench::MeasureKind::actionAngle: return "actionAngleDeg";
        case bench::MeasureKind::tipBendShare: return "tipBendShare";
        case bench::MeasureKind::middleBendShare: return "middleBendShare";
    }
    return "";
}

const char* endKey(bench::MatchEnd end) {
    switch (end) {
        case bench::MatchEnd::withinTolerance: return "withinTolerance";
        case bench::MatchEnd::withinResolution: return "withinResolution";
        case bench::MatchEnd::leastSquares: return "leastSquares";
    }
    return "";
}

}  // namespace

output::Json matchJson(const bench::MatchResult& result, const DeflectionSettings& held, double freeLength) {
    output::Json json = output::Json::object();
    json["family"] = bench::factorFormula(static_cast<int>(result.factor.coefficients.size()));
    json["coefficients"] = output::Json::array();
    json["spread"] = output::Json::array();
    for (std::size_t i = 0; i < result.factor.coefficients.size(); ++i) {
        json["coefficients"].push_back(result.factor.coefficients[i]);
        json["spread"].push_back(std::isfinite(result.spread[i]) ? output::Json(result.spread[i]) : output::Json(nullptr));
    }
    json["iterations"] = result.iterations;
    json["end"] = endKey(result.end);
    json["clampCm"] = freeLength;
    json["modulusKgCm2"] = held.modulus;
    json["targets"] = output::Json::array();
    for (const bench::MatchedTarget& matched : result.targets) {
        output::Json target = output::Json::object();
        target["measure"] = measureKey(matched.target.kind);
        if (matched.target.kind == bench::MeasureKind::hangDrop) target["loadG"] = matched.target.load;
        target["target"] = matched.target.value;
        target["achieved"] = matched.achieved;
        target["relativeDifference"] = matched.achieved / matched.target.value - 1;
        json["targets"].push_back(std::move(target));
    }
    return json;
}

void writeMatch(std::ostream& out, const std::string& basePath, const bench::MatchResult& result,
                const DeflectionSettings& held, double freeLength) {
    const int count = static_cast<int>(result.factor.coefficients.size());
    out << "Flexion visée : les points de la courbe de " << output::withControlsEscaped(basePath) << " fois "
        << bench::factorFormula(count) << "\n";
    out << "  " << coefficientsText(result.factor) << ", en " << result.iterations
        << (result.iterations > 1 ? " itérations" : " itération") << "\n";
    out << "  1 % d'écart sur chaque cible déplacerait " << spreadText(result.spread) << "\n";
    const bool measured = std::any_of(result.targets.begin(), result.targets.end(),
                                      [](const bench::MatchedTarget& t) { return bench::isFitted(t.target.kind); });
    if (measured && count > 1 &&
        std::any_of(result.spread.begin(), result.spread.end(), [](double s) { return !(s <= illDetermined); }))
        out << "  (les cibles déterminent mal ce facteur : --shape " << count - 1 << " le tiendrait mieux)\n";
    out << "  encastrement à " << fixedDecimals(freeLength, 0) << " cm de la pointe, module " << fixedDecimals(held.modulus, 0)
        << " kg/cm2, poids propre compris\n\n";
    out << output::padRight("cible", nameWidth) << output::padLeft("visé", measureWidth) << output::padLeft("obtenu", measureWidth)
        << output::padLeft("écart", differenceWidth) << "\n";
    for (const bench::MatchedTarget& matched : result.targets) {
        const bench::MatchTarget& target = matched.target;
        out << output::padRight(bench::targetName(target), nameWidth) << output::padLeft(bench::measureText(target, target.value), measureWidth)
            << output::padLeft(bench::measureText(target, matched.achieved), measureWidth)
            << output::padLeft(signedPercent(matched.achieved / target.value - 1), differenceWidth) << "\n";
    }
    out << "\n" << conclusion(result.end) << "\n";
}

}  // namespace kalmor::calc
