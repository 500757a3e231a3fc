#include "core/deflection/DeflectionSolver.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>

#include "core/deflection/Elastica.h"
#include "core/deflection/InputCheck.h"
#include "core/deflection/Shooting.h"
#include "core/deflection/ShapeReading.h"

namespace kalmor::deflection {
namespace {

constexpr double convergedShare = 1e-6;      // of the free length, between two halvings of the step
constexpr double horizontalAtClamp = 1e-9;   // rad: a shooting that misses by more is no solution
constexpr double mostSteps = 1 << 17;        // the finest step tried cuts the free length this many times
constexpr double thirdTolerance = 0.001;     // g, before rounding to 0.01 g
constexpr int maxThirdTrials = 100;
constexpr int loadDecadePairsTried = 6;       // below a load that fails: down to a 10^-12 of it

std::string grams(double load) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g g", load);
    return text;
}

// The log of the tip inclination that small-deflection theory suggests, the
// tip rotation bent softly towards the vertical as the rotation grows.
double linearGuess(const StepGrid& grid, double tipLoad) {
    const LinearEstimate& linear = grid.linear;
    const double rotation = tipLoad * linear.rotationPerLoad + linear.rotationOfRest;
    const double quarter = std::numbers::pi / 2;
    return std::log(quarter - quarter * std::tanh(rotation / quarter));
}

double floorToThreeDigits(double value) {
    const double unit = std::pow(10.0, std::floor(std::log10(value)) - 2);
    return std::floor(value / unit) * unit;
}

}  // namespace

NoConvergence::NoConvergence(double load, double largestSolved)
    : std::runtime_error("pas de convergence sous " + grams(load)), load_(load), largestSolved_(largestSolved) {}

ThirdOutOfReach::ThirdOutOfReach(double dropWithoutTipLoad)
    : std::runtime_error("la pointe descend déjà d'un tiers sans charge"), drop_(dropWithoutTipLoad) {}

DeflectionSolver::DeflectionSolver(DeflectionInput input) : input_(std::move(input)) { checkDeflectionInput(input_); }

const StepGrid& DeflectionSolver::gridOfLevel(int level) {
    while (static_cast<int>(grids_.size()) <= level)
        grids_.push_back(std::make_unique<StepGrid>(buildStepGrid(input_, std::ldexp(1.0, -static_cast<int>(grids_.size())))));
    return *grids_[static_cast<std::size_t>(level)];
}

BentShape DeflectionSolver::shapeOn(const StepGrid& grid, double tipLoad, double logTipInclination) const {
    std::vector<ElasticaState> nodes;
    shootElastica(grid, tipLoad, logTipInclination, &nodes);
    return readBentShape(input_, grid, tipLoad, nodes);
}

std::optional<BentShape> DeflectionSolver::solveWithStep(double tipLoad, double step) {
    if (!(std::isfinite(tipLoad) && tipLoad >= 0)) throw std::invalid_argument("charge inutilisable");
    if (!(std::isfinite(step) && step * mostSteps >= input_.clamp)) throw std::invalid_argument("pas inutilisable");
    const StepGrid grid = buildStepGrid(input_, step);
    const ShootingResult root = shootToClamp(grid, tipLoad, linearGuess(grid, tipLoad));
    if (!root.bracketed || !(std::fabs(root.miss) <= horizontalAtClamp)) return std::nullopt;
    return shapeOn(grid, tipLoad, root.logTipInclination);
}

// Halves the step from 1 cm until two successive solutions put the tip at the
// same place, or the step is the finest tried; a level whose shooting fails is
// passed over, as a finer step may still resolve a sharply bent rod.
std::optional<BentShape> DeflectionSolver::convergedShape(double tipLoad) {
    std::optional<double> guess;
    double previousAcross = 0, previousUp = 0;
    bool havePrevious = false;
    for (int level = 0; std::ldexp(1.0, -level) * mostSteps >= input_.clamp; ++level) {
        const StepGrid& grid = gridOfLevel(level);
        const ShootingResult root = shootToClamp(grid, tipLoad, guess ? *guess : linearGuess(grid, tipLoad));
        if (!root.bracketed || !(std::fabs(root.miss) <= horizontalAtClamp)) {
            havePrevious = false;
            continue;
        }
        guess = root.logTipInclination;
        const ElasticaState end = shootElastica(grid, tipLoad, root.logTipInclination).end;
        if (havePrevious &&
            std::hypot(end.across - previousAcross, end.up - previousUp) < convergedShare * input_.clamp)
            return shapeOn(grid, tipLoad, root.logTipInclination);
        previousAcross = end.across;
        previousUp = end.up;
        havePrevious = true;
    }
    return std::nullopt;
}

BentShape DeflectionSolver::solve(double tipLoad) {
    if (!(std::isfinite(tipLoad) && tipLoad >= 0)) throw std::invalid_argument("charge inutilisable");
    if (std::optional<BentShape> bent = convergedShape(tipLoad)) return *bent;
    throw NoConvergence(tipLoad, largestSolvedBelow(tipLoad));
}

// Load stepping below a load that failed: down by hundreds to one that
// converges, a million million times lighter at most, then halving the gap
// (on a log scale) a few times, the answer rounded down to three digits and
// solved again.
double DeflectionSolver::largestSolvedBelow(double failingLoad) {
    double solved = 0, failing = failingLoad;
    double trial = failingLoad;
    for (int down = 0; down < loadDecadePairsTried; ++down) {
        trial /= 100;
        if (convergedShape(trial)) {
            solved = trial;
            break;
        }
        failing = trial;
    }
    if (solved == 0) return 0;
    for (int i = 0; i < 7; ++i) {
        const double middle = std::sqrt(solved * failing);
        if (convergedShape(middle)) solved = middle;
        else failing = middle;
    }
    const double rounded = floorToThreeDigits(solved);
    return rounded > 0 && convergedShape(rounded) ? rounded : solved;
}

// The drop grows with the tip load: a bracket from no tip load up to a load
// doubled until it drops the tip too far, closed by regula falsi in the
// Illinois form (a bisection when it stalls).
double DeflectionSolver::thirdLoad() {
    const double target = input_.clamp / 3;
    const double ownDrop = solve(0).tipDrop;
    if (ownDrop >= target) throw ThirdOutOfReach(ownDrop);

    const LinearEstimate& linear = gridOfLevel(0).linear;
    double low = 0, lowMiss = ownDrop - target;
    double high = std::max((target - linear.dropOfRest) / linear.dropPerLoad, target / linear.dropPerLoad);
    double highMiss = solve(high).tipDrop - target;
    while (highMiss < 0) {
        low = high;
        lowMiss = highMiss;
        high *= 2;
        highMiss = solve(high).tipDrop - target;
    }
    int keptSide = 0;  // -1 when the last trial moved the low end, +1 the high end
    for (int trials = 0; trials < maxThirdTrials && high - low > thirdTolerance; ++trials) {
        double trial = (low * highMiss - high * lowMiss) / (highMiss - lowMiss);
        if (!(trial > low && trial < high)) trial = low + (high - low) / 2;
        const double miss = solve(trial).tipDrop - target;
        if (miss < 0) {
            low = trial;
            lowMiss = miss;
            if (keptSide < 0) highMiss /= 2;
            keptSide = -1;
        } else {
            high = trial;
            highMiss = miss;
            if (keptSide > 0) lowMiss /= 2;
            keptSide = 1;
        }
    }
    return std::round((low + high) / 2 * 100) / 100;
}

}  // namespace kalmor::deflection
