#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/deflection/BentShape.h"
#include "core/deflection/DeflectionInput.h"
#include "core/deflection/Elastica.h"
#include "core/deflection/InputCheck.h"
#include "core/deflection/StepGrid.h"

namespace kalmor::deflection {

// A tip load under which the solution cannot be brought to converge with the
// finest step the solver allows. The solver that threw it says, when asked,
// the largest load that converges (largestSolved), which costs many solutions.
class NoConvergence : public std::runtime_error {
public:
    explicit NoConvergence(double load);
    double load() const { return load_; }

private:
    double load_;
};

// The rod's own weight and fittings already drop the tip as far as asked or
// further: no tip load can be found for that drop.
class DropOutOfReach : public std::runtime_error {
public:
    explicit DropOutOfReach(double dropWithoutTipLoad);
    double dropWithoutTipLoad() const { return drop_; }

private:
    double drop_;
};

// The large-deflection (elastica) solution of a rod held horizontal at the
// clamp under dead loads, by shooting on the tip's inclination with fourth-order
// Runge-Kutta steps, the step halved until halving it again changes the tip's
// drop by less than 1e-6 of itself and its reach by less than 1e-6 of the free
// length.
class DeflectionSolver {
public:
    // Refuses (Unbendable) an input that has no solution: a clamp
    // outside the rod, a modulus not above 0, a diameter not above 0 in the free
    // length, a profile going back, numbers that are not finite.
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

    // The tip load (g) under which the tip drops `drop` cm below the clamp, to
    // 1e-9 of itself. A drop not between 0 and the free length is refused
    // (std::invalid_argument). Throws DropOutOfReach or NoConvergence.
    double loadForDrop(double drop);

    // The load for a drop of a third of the free length, rounded to 0.01 g.
    double thirdLoad();

    // The largest load (g, to three digits) found to converge, between 1e-12 g
    // and 1e13 g (1e13 when all those converge), 0 when none does: the same
    // whatever was solved before; found once, for the message of a load that
    // does not converge.
    double largestSolved();

private:
    const StepGrid& gridOfLevel(int level);
    std::optional<BentShape> convergedShape(double tipLoad);
    BentShape shapeOn(const StepGrid& grid, double tipLoad, double u);

    DeflectionInput input_;
    std::vector<std::unique_ptr<StepGrid>> grids_;  // by level: steps of at most 2^-level cm
    std::optional<double> largestSolved_;
    std::vector<ElasticaState> nodes_;  // the last shape's nodes, their room kept for the next
};

}  // namespace kalmor::deflection
