#include "core/deflection/ShapeReading.h"

#include <numbers>

namespace kalmor::deflection {
namespace {

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

struct StressPeak {
    double stress = 0;
    double position = 0;
};

// The highest stress of the nodes, then the top of the parabola through it and
// its two neighbours when that lies between them: the maximum between nodes.
StressPeak highestStress(const StepGrid& grid, const std::vector<ElasticaState>& nodes) {
    const auto stressAt = [&](std::size_t j) { return nodes[j].moment * grid.nodeStressPerMoment(j); };
    std::size_t top = 0;
    double highest = stressAt(0);
    for (std::size_t j = 1; j < nodes.size(); ++j)
        if (const double stress = stressAt(j); stress > highest) {
            top = j;
            highest = stress;
        }
    StressPeak peak{highest, grid.nodePosition(top)};
    if (top == 0 || top + 1 >= nodes.size()) return peak;
    if (grid.steps[top - 1].stressPerMoment[1] != grid.steps[top].stressPerMoment[0]) return peak;  // a step
    const double before = stressAt(top - 1), after = stressAt(top + 1);
    const double h0 = grid.nodePosition(top) - grid.nodePosition(top - 1);
    const double h1 = grid.nodePosition(top + 1) - grid.nodePosition(top);
    const double left = (highest - before) / h0, right = (after - highest) / h1;
    const double curvature = (right - left) / ((h0 + h1) / 2);
    if (!(curvature < 0)) return peak;
    // The slope at the node is the parabola's, the mean of the two weighted by the far side.
    const double slope = (left * h1 + right * h0) / (h0 + h1);
    const double offset = -slope / curvature;
    if (!(offset > -h0 && offset < h1)) return peak;
    const double value = highest + slope * offset + curvature * offset * offset / 2;
    if (value > peak.stress) peak = {value, peak.position + offset};
    return peak;
}

}  // namespace

BentShape readBentShape(const StepGrid& grid, double tipLoad, const TipAngles& tip,
                        const std::vector<ElasticaState>& nodes) {
    BentShape bent;
    bent.load = tipLoad;
    bent.step = grid.longestStep;
    const ElasticaState& clamp = nodes.back();
    bent.tipReach = clamp.across;
    bent.tipDrop = clamp.up;
    bent.tipAngle = degrees(tip.belowHorizontal);

    bent.shape.reserve(grid.shapeNodes.size());
    for (const std::size_t node : grid.shapeNodes) {
        const ElasticaState& s = nodes[node];
        bent.shape.push_back({grid.nodePosition(node), clamp.across - s.across, clamp.up - s.up,
                              degrees(tip.belowHorizontal - s.bend)});
    }
    const StressPeak peak = highestStress(grid, nodes);
    bent.maxStress = peak.stress;
    bent.maxStressAt = peak.position;

    const double bend = clamp.bend;
    if (bend > 0) {
        const double first = nodes[grid.thirdNodes[0]].bend, second = nodes[grid.thirdNodes[1]].bend;
        bent.bendShares = {first / bend, (second - first) / bend, (bend - second) / bend};
    }
    return bent;
}

}  // namespace kalmor::deflection
