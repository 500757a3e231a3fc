#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "core/deflection/DeflectionInput.h"

namespace kalmor::deflection {

// One integration step from the tip towards the clamp: where it starts, its
// length, and at its start, middle and end the flexibility 1/(E I) (1/(g.cm2))
// and the weight hanging outboard of that point (g), the tip load left out;
// at its start and end the outer fibre's stress per moment (kg/cm2 per g.cm),
// which differs on the two sides of a step in the profile.
struct Step {
    double start = 0;
    double length = 0;
    std::array<double, 3> flexibility{};
    std::array<double, 3> load{};
    std::array<double, 2> stressPerMoment{};
};

// The integrals of small-deflection beam theory on the straight rod, for a
// first guess: the tip rotation is tipLoad * rotationPerLoad + rotationOfRest,
// the tip drop tipLoad * dropPerLoad + dropOfRest.
struct LinearEstimate {
    double rotationPerLoad = 0;
    double rotationOfRest = 0;
    double dropPerLoad = 0;
    double dropOfRest = 0;
};

// The free length cut at every whole centimetre, at the profile's points, the
// start and the closing of the bore, the point loads, the thirds and the clamp
// (where the section or the load changes its law, or a result is read), each
// piece into equal steps no longer than the step asked for. Node j is the
// start of step j; the last node, steps.size(), is the clamp.
struct StepGrid {
    std::vector<Step> steps;
    std::vector<std::size_t> shapeNodes;  // whole centimetres from the tip, and the clamp
    std::array<std::size_t, 2> thirdNodes{};
    double clamp = 0;
    double longestStep = 0;
    LinearEstimate linear;

    double nodePosition(std::size_t node) const { return node < steps.size() ? steps[node].start : clamp; }
    // The stress per moment at a node, the higher of its two sides.
    double nodeStressPerMoment(std::size_t node) const;
};

// The grid of an input already checked by the solver.
StepGrid buildStepGrid(const DeflectionInput& input, double maxStep);

}  // namespace kalmor::deflection
