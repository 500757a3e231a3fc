#pragma once
#include <vector>

#include "core/deflection/StepGrid.h"

namespace kalmor::deflection {

// The bent rod at one point, integrated from the tip towards the clamp. The
// slope is the inclination from the downward vertical (rad), so that a tip
// hanging nearly straight down keeps its precision. `across` and `up` are the
// horizontal and vertical distances from the tip. The two rates are the
// derivatives of inclination and moment with respect to the logarithm of the
// tip's inclination, the unknown of the shooting.
struct ElasticaState {
    double inclination = 0;
    double moment = 0;  // g.cm
    double inclinationRate = 0;
    double momentRate = 0;
    double across = 0;
    double up = 0;
};

// One integration of the exact elastica under dead loads, from the tip with
// the given log of its inclination to the clamp, by the classical fourth-order
// Runge-Kutta method: d(inclination)/ds = M / (E I), dM/ds = W sin(inclination)
// with W all the weight outboard. It stops early, `overturned`, once the rod
// would point upwards past the vertical: the tip was then taken too flat.
struct Shot {
    ElasticaState end;
    bool overturned = false;
};
Shot shootElastica(const StepGrid& grid, double tipLoad, double logTipInclination,
                   std::vector<ElasticaState>* nodes = nullptr);

}  // namespace kalmor::deflection
