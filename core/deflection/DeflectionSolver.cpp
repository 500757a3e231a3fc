#include "core/deflection/DeflectionSolver.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

#include "core/deflection/Elastica.h"
#include "core/deflection/InputCheck.h"
#include "core/deflection/ShapeReading.h"
#include "core/deflection/Shooting.h"

namespace kalmor::deflection {
namespace {

constexpr double convergedShare = 1e-6;    // of the drop and of the free length, between two grids
constexpr double horizontalAtClamp = 1e-9;  // of the bend: a shooting that misses by more is no solution
constexpr double mostSteps = 1 << 17;       // the finest step tried cuts the free length this many times
constexpr double loadTolerance = 1e-9;      // of the load for a drop
constexpr int maxDropTrials = 200;
constexpr double firstLadderLoad = 1;       // g, where the search for the largest load solved starts
constexpr int ladderDecades = 12;           // tried up or down from it: 1e-12 g to 1e12 g
constexpr int boundaryHalvings = 14;        // of the decade that holds the edge, on a log scale

std::string grams(double load) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g g", load);
    return text;
}

// The unknown u that small-deflection theory suggests: the tip rotation of the
// linear estimate, bent softly towards the vertical as it grows.
double linearGuess(const StepGrid& grid, double tipLoad) {
    const LinearEstimate& linear = grid.linear;
    const double rotation = tipLoad * linear.rotationPerLoad + linear.rotationOfRest;
    const double quarter = std::numbers::pi / 2;
    const double x = rotation / quarter;
    if (!(x > 0)) return std::numeric_limits<double>::infinity();
    // below = quarter tanh x, from the vertical = quarter (1 - tanh x), written to keep their digits
    const double fall = std::exp(-2 * x);
    const double below = quarter * (1 - fall) / (1 + fall), fromVertical = quarter * 2 * fall / (1 + fall);
    return std::log(fromVertical) - std::log(below);
}

double floorToThreeDigits(double value) {
    const double unit = std::pow(10.0, std::floor(std::log10(value)) - 2);
    return std::floor(value / unit) * unit;
}

}  // namespace

NoConvergence::NoConvergence(double load) : std::runtime_error("pas de convergence sous " + grams(load)), load_(load) {}

DropOutOfReach::DropOutOfReach(double dropWithoutTipLoad)
    : std::runtime_error("la pointe descend déjà aussi bas sans charge"), drop_(dropWithoutTipLoad) {}

DeflectionSolver::DeflectionSolver(DeflectionInput input) : input_(std::move(input)) { checkDeflectionInput(input_); }

const StepGrid& DeflectionSolver::gridOfLevel(int level) {
    while (static_cast<int>(grids_.size()) <= level)
        grids_.push_back(std::make_unique<StepGrid>(buildStepGrid(input_, std::ldexp(1.0, -static_cast<int>(grids_.size())))));
    return *grids_[static_cast<std::size_t>(level)];
}

BentShape DeflectionSolver::shapeOn(const StepGrid& grid, double tipLoad, double u) {
    const Shot shot = shootElastica(grid, tipLoad, u, &nodes_);
    return readBentShape(grid, tipLoad, shot.tip, nodes_);
}

std::optional<BentShape> DeflectionSolver::solveWithStep(double tipLoad, double step) {
    if (!(std::isfinite(tipLoad) && tipLoad >= 0)) throw std::invalid_argument("charge inutilisable");
    if (!(std::isfinite(step) && step * mostSteps >= input_.clamp)) throw std::invalid_argument("pas inutilisable");
    const StepGrid grid = buildStepGrid(input_, step);
    const ShootingResult root = shootToClamp(grid, tipLoad, linearGuess(grid, tipLoad));
    if (!root.closeTo(horizontalAtClamp)) return std::nullopt;
    return shapeOn(grid, tipLoad, root.u);
}

// Halves the step from 1 cm until two successive grids put the tip at the
// same place, or the step is the finest tried. A halving that leaves the grid
// as it was (its pieces already shorter than the step) is passed over, so
// that two different grids are always compared; so is a level whose shooting
// fails, as a finer step may still resolve a sharply bent rod.
std::optional<BentShape> DeflectionSolver::convergedShape(double tipLoad) {
    std::optional<double> guess;
    std::optional<ElasticaState> previous;
    std::size_t previousSteps = 0;
    for (int level = 0; std::ldexp(1.0, -level) * mostSteps >= input_.clamp; ++level) {
        const StepGrid& grid = gridOfLevel(level);
        if (grid.steps.size() == previousSteps) continue;
        previousSteps = grid.steps.size();
        const ShootingResult root = shootToClamp(grid, tipLoad, guess ? *guess : linearGuess(grid, tipLoad));
        if (!root.closeTo(horizontalAtClamp)) {
            previous.reset();
            continue;
        }
        if (std::isfinite(root.u)) guess = root.u;
        const ElasticaState& end = root.end;
        if (previous && std::fabs(end.up - previous->up) <= convergedShare * end.up &&
            std::fabs(end.across - previous->across) <= convergedShare * input_.clamp)
            return shapeOn(grid, tipLoad, root.u);
        previous = end;
    }
    return std::nullopt;
}

BentShape DeflectionSolver::solve(double tipLoad) {
    if (!(std::isfinite(tipLoad) && tipLoad >= 0)) throw std::invalid_argument("charge inutilisable");
    if (std::optional<BentShape> bent = convergedShape(tipLoad)) return *bent;
    throw NoConvergence(tipLoad);
}

// The edge of the loads that converge, the same whatever load failed: up or
// down by tens from 1 g (twelve decades at most either way) to a decade where
// the edge lies, that decade halved on a log scale, the answer rounded down to
// three digits and solved again.
double DeflectionSolver::largestSolved() {
    if (largestSolved_) return *largestSolved_;
    double solved = 0, failing = 0;
    if (convergedShape(firstLadderLoad)) {
        solved = firstLadderLoad;
        for (int up = 0; up < ladderDecades && failing == 0; ++up) {
            if (convergedShape(solved * 10)) solved *= 10;
            else failing = solved * 10;
        }
    } else {
        failing = firstLadderLoad;
        for (int down = 0; down < ladderDecades && solved == 0; ++down) {
            if (convergedShape(failing / 10)) solved = failing / 10;
            else failing /= 10;
        }
    }
    if (solved > 0 && failing > 0) {
        for (int i = 0; i < boundaryHalvings; ++i) {
            const double middle = std::sqrt(solved) * std::sqrt(failing);
            if (convergedShape(middle)) solved = middle;
            else failing = middle;
        }
        const double rounded = floorToThreeDigits(solved);
        if (rounded > 0 && convergedShape(rounded)) solved = rounded;
    }
    largestSolved_ = solved;
    return solved;
}

// The drop grows with the tip load: a bracket from no tip load up to a load
// doubled until it drops the tip too far, closed by regula falsi in the
// Illinois form (a bisection when it stalls).
double DeflectionSolver::loadForDrop(double target) {
    if (!(target > 0 && target < input_.clamp)) throw std::invalid_argument("chute hors de la longueur libre");
    const double ownDrop = solve(0).tipDrop;
    if (ownDrop >= target) throw DropOutOfReach(ownDrop);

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
    for (int trials = 0; trials < maxDropTrials && high - low > loadTolerance * high; ++trials) {
        double trial = (low * highMiss - high * lowMiss) / (highMiss - lowMiss);
        if (!(trial > low && trial < high)) trial = low + (high - low) / 2;
        const double miss = solve(trial).tipDrop - target;
        if (miss == 0) return trial;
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
    return (low + high) / 2;
}

double DeflectionSolver::thirdLoad() { return std::round(loadForDrop(input_.clamp / 3) * 100) / 100; }

}  // namespace kalmor::deflection
