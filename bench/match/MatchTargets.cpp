#include "bench/match/MatchTargets.h"

#include "bench/match/MatchRefused.h"
#include "core/deflection/DeflectionSolver.h"
#include "core/deflection/InputCheck.h"
#include "core/numbers/DecimalText.h"

namespace kalmor::bench {

namespace {

// A load as the deflection names it: at most two decimals, no trailing zeros.
std::string gramsText(double load) {
    std::string text = fixedDecimals(load, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + " g";
}

}  // namespace

bool isFitted(MeasureKind kind) { return kind == MeasureKind::hangDrop; }

std::string targetName(const MatchTarget& target) { return "abaissement sous " + gramsText(target.load); }

std::string measureText(const MatchTarget& /*target*/, double measure) { return fixedDecimals(measure, 2) + " cm"; }

std::vector<double> measuresOf(const RodDesign& design, const std::vector<MatchTarget>& targets,
                               const DeflectionSettings& settings) {
    try {
        deflection::DeflectionSolver solver(deflectionInputOf(design, settings));
        std::vector<double> measures;
        for (const MatchTarget& target : targets) measures.push_back(solver.solve(target.load).tipDrop);
        return measures;
    } catch (const deflection::Unbendable& error) {
        throw MatchRefused(MatchFailure::noMeasure, std::string("la canne ne peut pas fléchir : ") + error.what());
    } catch (const deflection::NoConvergence& error) {
        throw MatchRefused(MatchFailure::noMeasure, std::string("la flexion de la canne ne se résout pas : ") + error.what());
    }
}

}  // namespace kalmor::bench
