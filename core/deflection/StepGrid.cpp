#include "core/deflection/StepGrid.h"

#include <algorithm>
#include <cmath>

#include "core/deflection/HexagonSection.h"
#include "core/deflection/RodPieces.h"

namespace kalmor::deflection {
namespace {

constexpr double samePosition = 1e-9;      // cm
constexpr double gramsPerKilogram = 1000;  // the modulus in kg/cm2, the loads in g

struct Breakpoint {
    double position;
    bool whole = false;
    int third = 0;  // 1 or 2 at the thirds of the free length
};

std::vector<Breakpoint> breakpointsOf(const DeflectionInput& input, const RodPieces& rod) {
    const double clamp = input.clamp;
    std::vector<Breakpoint> points{{0, true}, {clamp, std::floor(clamp) == clamp}};
    points.reserve(static_cast<std::size_t>(std::max(clamp, 0.0)) + 4 + input.rod.pointLoads.size() + rod.pieces().size());
    for (int cm = 1; cm < clamp; ++cm) points.push_back({static_cast<double>(cm), true});
    points.push_back({clamp / 3, false, 1});
    points.push_back({2 * clamp / 3, false, 2});
    for (const PointLoad& load : input.rod.pointLoads)
        if (load.position > 0 && load.position < clamp) points.push_back({load.position});
    for (const RodPiece& piece : rod.pieces())
        if (piece.start > 0 && piece.start < clamp) points.push_back({piece.start});

    std::sort(points.begin(), points.end(), [](const Breakpoint& a, const Breakpoint& b) { return a.position < b.position; });
    std::vector<Breakpoint> merged;
    merged.reserve(points.size());
    for (const Breakpoint& point : points) {
        if (!merged.empty() && point.position - merged.back().position < samePosition) {
            Breakpoint& kept = merged.back();
            if (point.whole) kept.position = point.position;
            kept.whole = kept.whole || point.whole;
            kept.third = std::max(kept.third, point.third);
        } else {
            merged.push_back(point);
        }
    }
    return merged;
}

// The section and the weights along one part of the grid, which lies on one
// piece of the rod and has no point load inside it.
class PartOfRod {
public:
    PartOfRod(const DeflectionInput& input, const RodPieces& rod, double start, double end)
        : rod_(rod), piece_(rod.pieceAt((start + end) / 2)), modulus_(input.modulus) {
        for (const PointLoad& load : input.rod.pointLoads)
            if (load.position <= start + samePosition) pointLoads_ += load.grams;
    }

    double flexibility(double position) const {
        const RodPiece& p = rod_.pieces()[piece_];
        return 1.0 / (modulus_ * gramsPerKilogram * hexagonSecondMoment(p.outerAt(position), std::max(p.innerAt(position), 0.0)));
    }

    double stressPerMoment(double position) const {
        const RodPiece& p = rod_.pieces()[piece_];
        return fibreStressPerMoment(p.outerAt(position), std::max(p.innerAt(position), 0.0));
    }

    double outboardLoad(double position) const { return pointLoads_ + rod_.weightTo(piece_, position); }

private:
    const RodPieces& rod_;
    std::size_t piece_;
    double modulus_;
    double pointLoads_ = 0;
};

// Simpson's rule over one step.
double simpson(double length, double atStart, double atMiddle, double atEnd) {
    return length * (atStart + 4 * atMiddle + atEnd) / 6;
}

void addToLinearEstimate(const Step& step, double& restMoment, LinearEstimate& linear) {
    const auto& f = step.flexibility;
    const auto& w = step.load;
    const double h = step.length;
    const double p[3] = {step.start, step.start + h / 2, step.start + h};
    const double m[3] = {restMoment, restMoment + h / 2 * (w[0] + w[1]) / 2, restMoment + simpson(h, w[0], w[1], w[2])};
    linear.rotationPerLoad += simpson(h, p[0] * f[0], p[1] * f[1], p[2] * f[2]);
    linear.rotationOfRest += simpson(h, m[0] * f[0], m[1] * f[1], m[2] * f[2]);
    linear.dropPerLoad += simpson(h, p[0] * p[0] * f[0], p[1] * p[1] * f[1], p[2] * p[2] * f[2]);
    linear.dropOfRest += simpson(h, m[0] * p[0] * f[0], m[1] * p[1] * f[1], m[2] * p[2] * f[2]);
    restMoment = m[2];
}

}  // namespace

double StepGrid::nodeStressPerMoment(std::size_t node) const {
    double perMoment = node < steps.size() ? steps[node].stressPerMoment[0] : 0;
    if (node > 0) perMoment = std::max(perMoment, steps[node - 1].stressPerMoment[1]);
    return perMoment;
}

StepGrid buildStepGrid(const DeflectionInput& input, double maxStep) {
    StepGrid grid;
    grid.clamp = input.clamp;
    const RodPieces rod(input.rod, {input.rod.caneDensity, input.rod.varnishWeight});
    const std::vector<Breakpoint> points = breakpointsOf(input, rod);
    const auto stepsBetween = [&](std::size_t i) {
        const double start = points[i].position, end = points[i + 1].position;
        return std::max(1, static_cast<int>(std::ceil((end - start) / maxStep - samePosition)));
    };
    std::size_t allSteps = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) allSteps += static_cast<std::size_t>(stepsBetween(i));
    grid.steps.reserve(allSteps);
    grid.shapeNodes.reserve(points.size());
    double restMoment = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t node = grid.steps.size();
        if (points[i].whole || i + 1 == points.size()) grid.shapeNodes.push_back(node);
        if (points[i].third > 0) grid.thirdNodes[points[i].third - 1] = node;
        if (i + 1 == points.size()) break;

        const double start = points[i].position, end = points[i + 1].position;
        const int count = stepsBetween(i);
        const double length = (end - start) / count;
        grid.longestStep = std::max(grid.longestStep, length);
        const PartOfRod part(input, rod, start, end);
        for (int s = 0; s < count; ++s) {
            Step step;
            step.start = start + s * length;
            step.length = length;
            const double at[3] = {step.start, step.start + length / 2, s + 1 == count ? end : step.start + length};
            for (int k = 0; k < 3; ++k) {
                step.flexibility[k] = part.flexibility(at[k]);
                step.load[k] = part.outboardLoad(at[k]);
            }
            step.stressPerMoment = {part.stressPerMoment(at[0]), part.stressPerMoment(at[2])};
            addToLinearEstimate(step, restMoment, grid.linear);
            grid.steps.push_back(step);
        }
    }
    return grid;
}

}  // namespace kalmor::deflection
