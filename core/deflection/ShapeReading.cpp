#include "core/deflection/ShapeReading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numbers/Interpolation.h"

namespace kalmor::deflection {
namespace {

double degreesBelowHorizontal(double inclination) { return (std::numbers::pi / 2 - inclination) * 180 / std::numbers::pi; }

// Beyond the last centimetre the diameter is the last one.
double diameterAt(const DeflectionInput& input, double position) {
    const auto& d = input.diameters;
    return linearBetweenSamples([&d](long i) { return d[std::min(static_cast<std::size_t>(i), d.size() - 1)]; }, position);
}

}  // namespace

BentShape readBentShape(const DeflectionInput& input, const StepGrid& grid, double tipLoad,
                        const std::vector<ElasticaState>& nodes) {
    BentShape bent;
    bent.load = tipLoad;
    bent.step = grid.longestStep;
    const ElasticaState& tip = nodes.front();
    const ElasticaState& clamp = nodes.back();
    bent.tipReach = clamp.across;
    bent.tipDrop = clamp.up;
    bent.tipAngle = degreesBelowHorizontal(tip.inclination);

    for (const std::size_t node : grid.shapeNodes) {
        const ElasticaState& s = nodes[node];
        const double position = grid.nodePosition(node);
        bent.shape.push_back({position, clamp.across - s.across, clamp.up - s.up, degreesBelowHorizontal(s.inclination)});
        const double diameter = diameterAt(input, position);
        const double stress = s.moment / (input.sectionConstant * diameter * diameter * diameter);
        if (stress > bent.maxStress) {
            bent.maxStress = stress;
            bent.maxStressAt = position;
        }
    }

    const double bend = clamp.inclination - tip.inclination;
    if (bend > 0) {
        const double first = nodes[grid.thirdNodes[0]].inclination, second = nodes[grid.thirdNodes[1]].inclination;
        bent.bendShares = {(first - tip.inclination) / bend, (second - first) / bend, (clamp.inclination - second) / bend};
    }
    return bent;
}

}  // namespace kalmor::deflection
