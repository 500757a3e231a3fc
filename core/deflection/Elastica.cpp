#include "core/deflection/Elastica.h"

#include <cmath>
#include <numbers>

namespace kalmor::deflection {
namespace {

ElasticaState slopeOf(const ElasticaState& s, double flexibility, double load) {
    const double sine = std::sin(s.inclination), cosine = std::cos(s.inclination);
    return {s.moment * flexibility, load * sine, s.momentRate * flexibility, load * cosine * s.inclinationRate, sine, cosine};
}

ElasticaState advanced(const ElasticaState& s, const ElasticaState& slope, double by) {
    return {s.inclination + by * slope.inclination, s.moment + by * slope.moment,
            s.inclinationRate + by * slope.inclinationRate, s.momentRate + by * slope.momentRate,
            s.across + by * slope.across, s.up + by * slope.up};
}

ElasticaState rungeKuttaStep(const ElasticaState& s, const Step& step, double tipLoad) {
    const double h = step.length;
    const ElasticaState k1 = slopeOf(s, step.flexibility[0], tipLoad + step.load[0]);
    const ElasticaState k2 = slopeOf(advanced(s, k1, h / 2), step.flexibility[1], tipLoad + step.load[1]);
    const ElasticaState k3 = slopeOf(advanced(s, k2, h / 2), step.flexibility[1], tipLoad + step.load[1]);
    const ElasticaState k4 = slopeOf(advanced(s, k3, h), step.flexibility[2], tipLoad + step.load[2]);
    ElasticaState next = advanced(s, k1, h / 6);
    next = advanced(next, k2, h / 3);
    next = advanced(next, k3, h / 3);
    return advanced(next, k4, h / 6);
}

}  // namespace

Shot shootElastica(const StepGrid& grid, double tipLoad, double logTipInclination, std::vector<ElasticaState>* nodes) {
    Shot shot;
    ElasticaState& state = shot.end;
    state.inclination = std::exp(logTipInclination);
    state.inclinationRate = state.inclination;
    if (nodes) nodes->assign(1, state);
    for (const Step& step : grid.steps) {
        state = rungeKuttaStep(state, step, tipLoad);
        if (!(state.inclination < std::numbers::pi)) {
            shot.overturned = true;
            return shot;
        }
        if (nodes) nodes->push_back(state);
    }
    return shot;
}

}  // namespace kalmor::deflection
