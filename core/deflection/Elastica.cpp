#include "core/deflection/Elastica.h"

#include <cmath>
#include <numbers>

namespace kalmor::deflection {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;

double logistic(double x) { return 1 / (1 + std::exp(-x)); }

ElasticaState slopeOf(const ElasticaState& s, const TipAngles& tip, double flexibility, double load) {
    const double sine = std::sin(tip.fromVertical + s.bend);      // of the inclination from the vertical
    const double cosine = std::sin(tip.belowHorizontal - s.bend);  // its cosine, precise near the horizontal
    return {s.moment * flexibility, load * sine, s.momentRate * flexibility,
            load * cosine * (tip.fromVerticalRate + s.bendRate), sine, cosine};
}

ElasticaState advanced(const ElasticaState& s, const ElasticaState& slope, double by) {
    return {s.bend + by * slope.bend, s.moment + by * slope.moment, s.bendRate + by * slope.bendRate,
            s.momentRate + by * slope.momentRate, s.across + by * slope.across, s.up + by * slope.up};
}

ElasticaState rungeKuttaStep(const ElasticaState& s, const TipAngles& tip, const Step& step, double tipLoad) {
    const double h = step.length;
    const ElasticaState k1 = slopeOf(s, tip, step.flexibility[0], tipLoad + step.load[0]);
    const ElasticaState k2 = slopeOf(advanced(s, k1, h / 2), tip, step.flexibility[1], tipLoad + step.load[1]);
    const ElasticaState k3 = slopeOf(advanced(s, k2, h / 2), tip, step.flexibility[1], tipLoad + step.load[1]);
    const ElasticaState k4 = slopeOf(advanced(s, k3, h), tip, step.flexibility[2], tipLoad + step.load[2]);
    ElasticaState next = advanced(s, k1, h / 6);
    next = advanced(next, k2, h / 3);
    next = advanced(next, k3, h / 3);
    return advanced(next, k4, h / 6);
}

}  // namespace

TipAngles tipAnglesOf(double u) {
    const double towardsHorizontal = logistic(u), towardsVertical = logistic(-u);
    const double fromVertical = quarterTurn * towardsHorizontal, belowHorizontal = quarterTurn * towardsVertical;
    return {fromVertical, belowHorizontal, fromVertical * towardsVertical, -belowHorizontal * towardsHorizontal};
}

Shot shootElastica(const StepGrid& grid, double tipLoad, double u, std::vector<ElasticaState>* nodes) {
    Shot shot;
    shot.tip = tipAnglesOf(u);
    ElasticaState& state = shot.end;
    if (nodes) {
        nodes->reserve(grid.steps.size() + 1);
        nodes->assign(1, state);
    }
    for (const Step& step : grid.steps) {
        state = rungeKuttaStep(state, shot.tip, step, tipLoad);
        if (!(state.bend - shot.tip.belowHorizontal < quarterTurn)) {
            shot.overturned = true;
            return shot;
        }
        if (nodes) nodes->push_back(state);
    }
    return shot;
}

}  // namespace kalmor::deflection
