#include "bench/match/DesignMatch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "bench/match/MatchRefused.h"
#include "core/calc/TaperComputation.h"
#include "core/design/DesignChecks.h"
#include "core/design/StressPoints.h"
#include "core/errors/ErrorMessages.h"
#include "core/numbers/DecimalText.h"
#include "core/numbers/Numbers.h"
#include "platform/RuntimeError.h"

namespace kalmor::bench {
namespace {

constexpr double differenceStep = 1e-2;
constexpr double measureError = 0.01;

int coefficientCountOf(const MatchSettings& settings, const std::vector<MatchTarget>& targets) {
    const int count = settings.coefficientCount.value_or(static_cast<int>(std::min<std::size_t>(targets.size(), 3)));
    if (count < 1 || count > 3 || static_cast<std::size_t>(count) > targets.size())
        throw std::invalid_argument("un facteur de 1 à 3 coefficients, jamais plus que de cibles");
    return count;
}

void checkTargets(const std::vector<MatchTarget>& targets) {
    if (targets.empty()) throw std::invalid_argument("aucune cible");
    for (const MatchTarget& target : targets)
        if (!std::isfinite(target.value) || target.value == 0) throw std::invalid_argument("une cible nulle ou infinie");
}

// The tip piece: from the tip to the ferrule, or to the middle of a rod in one piece.
int tipPieceEnd(const RodDesign& design) {
    if (design.ferrulePosition > 0 && design.ferrulePosition < design.rodLength) return design.ferrulePosition;
    return design.rodLength / 2;
}

bool minimumHoldsTheTip(const RodDesign& design) {
    const float minimum = storeFloat(design.minDiameter / 10.0L);
    for (int i = 0; i <= tipPieceEnd(design); ++i)
        if (design.taperProfile[i] != minimum) return false;
    return true;
}

MatchRefused minimumOverTheTip(const RodDesign& design) {
    return MatchRefused(MatchFailure::minimumOverTheTip,
                        "le diamètre minimum (" + fixedDecimals(design.minDiameter, 2) + " mm) tiendrait tout le scion, de la pointe à " +
                            std::to_string(tipPieceEnd(design)) + " cm : la courbe ne le façonne plus");
}

// The trials of one match: each factor's design and taper, its measures and
// their relative differences to the targets, kept by curve, since many
// factors round to the same whole kg/cm2; and the last refusal met since the
// best trial so far, which is the reason when the search ends short.
class MatchTrials {
public:
    MatchTrials(const RodDesign& base, const std::vector<MatchTarget>& targets, const MatchSettings& settings)
        : base_(base), targets_(targets), settings_(settings.deflection), timeAllowed_(settings.timeAllowed) {}

    std::optional<std::vector<double>> residuals(const std::vector<double>& coefficients) {
        try {
            const std::vector<double> measures = measured(factoredDesign(base_, StressFactor{coefficients})).second;
            std::vector<double> differences;
            for (std::size_t i = 0; i < targets_.size(); ++i)
                differences.push_back((measures[i] - targets_[i].value) / std::fabs(targets_[i].value));
            double sum = 0;
            for (const double d : differences) sum += d * d;
            if (!(sum >= best_)) {
                best_ = sum;
                refusal_.reset();
            }
            return differences;
        } catch (const MatchRefused& refusal) {
            if (refusal.failure() == MatchFailure::timeLimit) throw;
            refusal_ = refusal;
            return std::nullopt;
        }
    }

    // The design with its taper and its measures.
    std::pair<RodDesign, std::vector<double>> measured(RodDesign design) {
        std::vector<int16_t> curve;
        for (int i = 0; i <= design.rodLength; ++i) curve.push_back(design.stressCurve[i]);
        auto [known, isNew] = measures_.try_emplace(curve);
        if (isNew) checkTime();
        try {
            const auto started = std::chrono::steady_clock::now();
            ProgressListener quiet;
            computeTaper(design, quiet, work_);
            if (isNew) known->second = measuresOf(design, targets_, settings_);
            longestTrial_ = std::max(longestTrial_, std::chrono::steady_clock::now() - started);
        } catch (const RuntimeError& error) {
            measures_.erase(known);
            throw MatchRefused(MatchFailure::noMeasure, "le profil ne se calcule pas : " + runtimeErrorMessage(error.code()));
        } catch (const MatchRefused&) {
            measures_.erase(known);
            throw;
        }
        return {std::move(design), known->second};
    }

    const std::optional<MatchRefused>& refusalSinceBest() const { return refusal_; }

private:
    // Before a trial: refused when it would likely end past the time allowed.
    void checkTime() const {
        if (!timeAllowed_ || std::chrono::steady_clock::now() - start_ + longestTrial_ <= *timeAllowed_) return;
        throw MatchRefused(MatchFailure::timeLimit, "la recherche passerait " + fixedDecimals(timeAllowed_->count() / 1000.0L, 1) +
                                                        " s : chaque flexion de cette canne demande trop de calcul");
    }

    const RodDesign& base_;
    const std::vector<MatchTarget>& targets_;
    const DeflectionSettings& settings_;
    std::optional<std::chrono::milliseconds> timeAllowed_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration longestTrial_{};
    CalculationTables work_;
    std::map<std::vector<int16_t>, std::vector<double>> measures_;
    double best_ = HUGE_VAL;
    std::optional<MatchRefused> refusal_;
};

std::string outOfReachText(int coefficientCount) {
    return "cibles hors de portée des courbes " + factorFormula(coefficientCount) + " fois celle de la canne";
}

// The refusal that stopped the search on its way to the targets.
MatchRefused stoppedBy(const MatchRefused& refusal, int coefficientCount) {
    const std::string why = refusal.failure() == MatchFailure::noMeasure
                                ? std::string("la recherche s'arrête sur une courbe où ") + refusal.what()
                                : std::string("pour l'approcher, ") + refusal.what();
    return MatchRefused(refusal.failure(), outOfReachText(coefficientCount) + " : " + why);
}

// What the search came nearest to, target by target.
MatchRefused outOfReach(const MatchResult& nearest, bool iterationLimit) {
    std::string message = iterationLimit ? "pas de réponse en " + std::to_string(matchIterations) + " itérations"
                                         : outOfReachText(static_cast<int>(nearest.factor.coefficients.size()));
    message += " ; au plus près :";
    for (std::size_t i = 0; i < nearest.targets.size(); ++i) {
        const MatchedTarget& matched = nearest.targets[i];
        message += (i ? ", " : " ") + targetName(matched.target) + " " + measureText(matched.target, matched.achieved) +
                   " pour " + measureText(matched.target, matched.target.value);
    }
    return MatchRefused(iterationLimit ? MatchFailure::iterationLimit : MatchFailure::outOfReach, message);
}

int16_t lowestPoint(const RodDesign& design) {
    int16_t lowest = highestPointStress;
    for (const StressPoint& point : stressPoints(design.stressCurve, design.rodLength)) lowest = std::min(lowest, point.stress);
    return lowest;
}

}  // namespace

MatchResult matchDesign(const RodDesign& base, const std::vector<MatchTarget>& targets, const MatchSettings& settings,
                        const IterationListener& listener) {
    checkTargets(targets);
    const int count = coefficientCountOf(settings, targets);
    checkStressCurveComplete(base);
    MatchTrials trials(base, targets, settings);
    const StressFactor start = unitFactor(count);
    trials.measured(factoredDesign(base, start));  // the base itself refused says why

    const ResidualFunction residuals = [&](const std::vector<double>& coefficients) { return trials.residuals(coefficients); };
    const LeastSquaresResult solved =
        dampedLeastSquares(residuals, start.coefficients, {matchIterations, matchTolerance, differenceStep}, listener);
    const Jacobian jacobian = differenceJacobian(residuals, solved.parameters, solved.residuals, differenceStep);

    MatchResult result;
    result.factor = StressFactor{solved.parameters};
    auto [design, measures] = trials.measured(factoredDesign(base, result.factor));
    result.design = std::move(design);
    result.iterations = solved.iterations;
    result.spread = parameterSpread(jacobian, measureError);
    const double lowest = lowestPoint(base);
    bool withinResolution = true;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const double resolution = std::fabs(jacobian[i][0]) / lowest;
        result.targets.push_back({targets[i], measures[i], resolution});
        if (std::fabs(solved.residuals[i]) > std::max(matchTolerance, resolution)) withinResolution = false;
    }
    const bool fitted = targets.size() > static_cast<std::size_t>(count) ||
                        std::all_of(targets.begin(), targets.end(), [](const MatchTarget& t) { return isFitted(t.kind); });
    // A search that ended against a refusal (a point out of range, a rod that
    // cannot be bent) was stopped by it: that is why the targets are not met.
    if (solved.end == LeastSquaresEnd::withinTolerance) result.end = MatchEnd::withinTolerance;
    else if (!fitted && solved.end == LeastSquaresEnd::stalled && withinResolution) result.end = MatchEnd::withinResolution;
    else if (trials.refusalSinceBest()) throw stoppedBy(*trials.refusalSinceBest(), count);
    else if (fitted) result.end = MatchEnd::leastSquares;
    else if (minimumHoldsTheTip(result.design)) throw minimumOverTheTip(result.design);
    else throw outOfReach(result, solved.end == LeastSquaresEnd::iterationLimit);
    if (minimumHoldsTheTip(result.design)) throw minimumOverTheTip(result.design);
    return result;
}

}  // namespace kalmor::bench
