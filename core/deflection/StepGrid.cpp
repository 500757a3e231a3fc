#include "core/deflection/StepGrid.h"

#include <algorithm>
#include <cmath>

#include "core/deflection/HexagonSection.h"

namespace kalmor::deflection {
namespace {

constexpr double samePosition = 1e-9;      // cm
constexpr double gramsPerKilogram = 1000;  // the modulus in kg/cm2, the loads in g

struct Breakpoint {
    double position;
    bool whole = false;
    int third = 0;  // 1 or 2 at the thirds of the free length
};

std::vector<Breakpoint> breakpointsOf(const DeflectionInput& input) {
    const double clamp = input.clamp;
    std::vector<Breakpoint> points{{0, true}, {clamp, std::floor(clamp) == clamp}};
    for (int cm = 1; cm < clamp; ++cm) points.push_back({static_cast<double>(cm), true});
    points.push_back({clamp / 3, false, 1});
    points.push_back({2 * clamp / 3, false, 2});
    for (const PointLoad& load : input.pointLoads)
        if (load.position > 0 && load.position < clamp) points.push_back({load.position});
    if (input.bore.start > 0 && input.bore.start < clamp) points.push_back({input.bore.start});

    std::sort(points.begin(), points.end(), [](const Breakpoint& a, const Breakpoint& b) { return a.position < b.position; });
    std::vector<Breakpoint> merged;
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

// The section and the weights along the rod, read for one piece of the grid:
// the piece lies inside one centimetre and on one side of the bore's start.
class RodAlong {
public:
    explicit RodAlong(const DeflectionInput& input) : input_(input), length_(static_cast<int>(input.diameters.size()) - 1) {
        cumulativeWeights_.assign(input.diameters.size(), 0.0);
        for (int cm = 1; cm <= length_; ++cm)
            cumulativeWeights_[cm] = cumulativeWeights_[cm - 1] + weightOfCentimetre(cm);
    }

    // The piece starting at `start`: its centimetre, whether it is bored, and the
    // point loads outboard of it (those at its start included).
    void enterPiece(double start) {
        centimetre_ = std::min(static_cast<int>(std::floor(start + samePosition)), length_ - 1);
        hollow_ = input_.bore.start > 0 && start + samePosition >= input_.bore.start;
        pointLoads_ = 0;
        for (const PointLoad& load : input_.pointLoads)
            if (load.position <= start + samePosition) pointLoads_ += load.grams;
    }

    double flexibility(double position) const {
        const auto& d = input_.diameters;
        const double diameter = d[centimetre_] + (d[centimetre_ + 1] - d[centimetre_]) * (position - centimetre_);
        const double secondMoment = hollow_ ? hexagonTubeSecondMoment(diameter, wall(position)) : hexagonSecondMoment(diameter);
        return 1.0 / (input_.modulus * gramsPerKilogram * secondMoment);
    }

    double outboardLoad(double position) const {
        return pointLoads_ + cumulativeWeights_[centimetre_] + weightOfCentimetre(centimetre_ + 1) * (position - centimetre_);
    }

private:
    double weightOfCentimetre(int cm) const {
        return cm < static_cast<int>(input_.segmentWeights.size()) ? input_.segmentWeights[cm] : 0.0;
    }

    // The load model's wall: minWall at the start of the bore, growing linearly
    // to maxWall at the butt (minWall throughout when the bore starts at the butt).
    double wall(double position) const {
        const Bore& bore = input_.bore;
        if (length_ <= bore.start) return bore.minWall;
        return bore.minWall + (position - bore.start) * (bore.maxWall - bore.minWall) / (length_ - bore.start);
    }

    const DeflectionInput& input_;
    int length_;
    std::vector<double> cumulativeWeights_;
    int centimetre_ = 0;
    bool hollow_ = false;
    double pointLoads_ = 0;
};

// Simpson's rule over one step, exact for the moment of loads that vary linearly.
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

StepGrid buildStepGrid(const DeflectionInput& input, double maxStep) {
    StepGrid grid;
    grid.clamp = input.clamp;
    const std::vector<Breakpoint> points = breakpointsOf(input);
    RodAlong rod(input);
    double restMoment = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t node = grid.steps.size();
        if (points[i].whole || i + 1 == points.size()) grid.shapeNodes.push_back(node);
        if (points[i].third > 0) grid.thirdNodes[points[i].third - 1] = node;
        if (i + 1 == points.size()) break;

        const double start = points[i].position, end = points[i + 1].position;
        const int count = std::max(1, static_cast<int>(std::ceil((end - start) / maxStep - samePosition)));
        const double length = (end - start) / count;
        grid.longestStep = std::max(grid.longestStep, length);
        rod.enterPiece(start);
        for (int s = 0; s < count; ++s) {
            Step step;
            step.start = start + s * length;
            step.length = length;
            const double at[3] = {step.start, step.start + length / 2, s + 1 == count ? end : step.start + length};
            for (int k = 0; k < 3; ++k) {
                step.flexibility[k] = rod.flexibility(at[k]);
                step.load[k] = rod.outboardLoad(at[k]);
            }
            addToLinearEstimate(step, restMoment, grid.linear);
            grid.steps.push_back(step);
        }
    }
    return grid;
}

}  // namespace kalmor::deflection
