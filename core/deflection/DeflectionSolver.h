#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/deflection/BentShape.h"
#include "core/deflection/DeflectionInput.h"
#include "core/deflection/InputCheck.h"
#include "core/deflection/StepGrid.h"

namespace kalmor::deflection {

// A tip load under which the solution cannot be brought to converge with the
// finest step the solver allows. largestSolved is the largest load (g) found to
// converge below it, 0 when none was.
class NoConvergence : public std::runtime_error {
public:
    NoConvergence(double load, double largestSolved);
    double load() const { return load_; }
    double largestSolved() const { return largestSolved_; }

private:
    double load_;
    double largestSolved_;
};

// The rod's own weight and fittings already drop the tip by a third of the
// free length or more: no tip load can be found for the third.
class ThirdOutOfReach : public std::runtime_error {
public:
    explicit ThirdOutOfReach(double dropWithoutTipLoad);
    double dropWithoutTipLoad() const { return drop_; }

private:
    double drop_;
};

// The large-deflection (elastica) solution of a rod held horizontal at the
// clamp under dead loads, by shooting on the tip's inclination with fourth-order
// Runge-Kutta steps, the step halved until halving it again moves the tip by
// less than 1e-6 of the free length.
class DeflectionSolver {
public:
    // Refuses (Unbendable) an input that has no solution: a clamp
    // outside the rod, a modulus or section constant not above 0, a diameter not
    // above 0 in the free length, numbers that are not finite.
    explicit DeflectionSolver(DeflectionInput input);

    const DeflectionInput& input() const { return input_; }
    double freeLength() const { return input_.clamp; }

    // The converged shape under a tip load (g, at least 0) besides the loads
    // of the input. Throws NoConvergence.
    BentShape solve(double tipLoad);

    // One solution with steps no longer than `step` cm, without refinement,
    // or nothing when its shooting fails: for studying the convergence. A step
    // that is not finite, or that would cut the free length into more steps
    // than the finest grid of solve(), is refused (std::invalid_argument).
    std::optional<BentShape> solveWithStep(double tipLoad, double step);

    // The tip load (g, rounded to 0.01 g) under which the tip drops by a third of
    // the free length. Throws ThirdOutOfReach or NoConvergence.
    double thirdLoad();

private:
    const StepGrid& gridOfLevel(int level);
    std::optional<BentShape> convergedShape(double tipLoad);
    BentShape shapeOn(const StepGrid& grid, double tipLoad, double logTipInclination) const;
    double largestSolvedBelow(double failingLoad);

    DeflectionInput input_;
    std::vector<std::unique_ptr<StepGrid>> grids_;  // by level: steps of at most 2^-level cm
};

}  // namespace kalmor::deflection
