#pragma once
#include <vector>

#include "core/deflection/StepGrid.h"

namespace kalmor::deflection {

// The unknown of the shooting is a number u over the whole real line that
// gives the tip's inclination from the downward vertical as (pi/2) / (1 + e^-u)
// and its angle below the horizontal as (pi/2) / (1 + e^u): each keeps its
// relative precision however close the tip hangs to the vertical or lies to
// the horizontal.
struct TipAngles {
    double fromVertical;
    double belowHorizontal;
    // Their derivatives with respect to u.
    double fromVerticalRate;
    double belowHorizontalRate;
};
TipAngles tipAnglesOf(double u);

// The bent rod at one point, integrated from the tip towards the clamp.
// `bend` is the angle the rod has turned through since the tip (rad), so that
// the inclination from the vertical is the tip's plus the bend, and the angle
// below the horizontal the tip's less the bend: small bends keep their
// precision. `across` and `up` are the horizontal and vertical distances from
// the tip. The two rates are the derivatives of bend and moment with respect
// to u.
struct ElasticaState {
    double bend = 0;
    double moment = 0;  // g.cm
    double bendRate = 0;
    double momentRate = 0;
    double across = 0;
    double up = 0;
};

// One integration of the exact elastica under dead loads, from the tip with
// the unknown u to the clamp, by the classical fourth-order Runge-Kutta
// method: d(bend)/ds = M / (E I), dM/ds = W sin(inclination) with W all the
// weight outboard. It stops early, `overturned`, once the rod would point
// upwards past the vertical: the tip was then taken too flat.
struct Shot {
    ElasticaState end;
    TipAngles tip{};
    bool overturned = false;
    // How far past the horizontal the rod is at the clamp (rad), and its derivative.
    double miss() const { return end.bend - tip.belowHorizontal; }
    double missRate() const { return end.bendRate - tip.belowHorizontalRate; }
};
Shot shootElastica(const StepGrid& grid, double tipLoad, double u, std::vector<ElasticaState>* nodes = nullptr);

}  // namespace kalmor::deflection
