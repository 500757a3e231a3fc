#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/calc/MomentSums.h"
#include "core/design/RodDesign.h"
#include "core/design/Table.h"
#include "core/numbers/Numbers.h"

namespace kalmor {

// The cantilever model shared by the taper calculation and its inverse. Every
// formula is evaluated in long double and rounded once, when a table entry is
// stored; the operation orders are those that give the program's tables to the
// last digit.

// The section modulus 0.12 d^3 with kg/cm2 turned into g/cm2.
inline constexpr long double sectionConstant = 120;

// The working tables of one calculation, all 0..rodLength: the point loads
// (g), the weight of each centimetre of cane (g) and the bending moments (g.cm);
// the moments of the centimetres further on, summed as far as their loads are
// known; and the way the sums are made.
struct CalculationTables {
    FloatTable pointLoads;
    FloatTable segmentWeights;
    FloatTable bendingMoments;
    std::vector<float> partialMoments;
    MomentSumPath sumPath = momentSumPathOfThisMachine();
};

// Loads at every centimetre (g): the cast line at the tip, the ferrule (which
// replaces what is there), then each guide and 1 cm of line along the rod.
// Creates the table with 0..rodLength. A ferrule outside the rod is ignored; a
// guide table shorter than the rod has no guide past its end.
void buildPointLoads(const RodDesign& design, FloatTable& pointLoads);

// The weight of the cast line hung at the tip (g): lineLength times lineWeight.
float castLineWeight(const RodDesign& design);
// Whether a ferrule at 0 cm takes the cast line's place at the tip, as the
// rule above has it: its own weight (0 g too) is counted there instead of the
// line's. The taper keeps that rule; the command line says so.
bool ferruleReplacesCastLine(const RodDesign& design);

// The three weights of the centimetre of cane between i-1 and i (g), from the
// profile: the solid hexagon at the tip end, the varnish on the mean perimeter,
// and the bore of a hollow rod (0 unless hollowStart and minWall are both set).
// The solid and varnish weights are formulas still to be stored; the bore is
// worked out in steps (wall, inner diameter, weight), each stored as a float.
struct SegmentWeight {
    long double solid;
    long double varnish;
    float bore;
};
SegmentWeight segmentWeight(const RodDesign& design, int i);

// The wall of a hollow rod at i (cm): minWall at the hollow start growing
// linearly to maxWall at the butt. A hollow start at the butt itself has no
// length to grow over and keeps minWall. Stored as a float, like every named
// value of the bore.
float wallThickness(const RodDesign& design, int i);

// Records the first centimetre whose diameter exceeds twice the minimum wall;
// does nothing once a hollow start is known.
void updateHollowStart(RodDesign& design, int i);

// The moment at i from the partial sum of its terms before `from`: the terms
// of the loads from..i are added in that order, the sum stored as a float after
// each addition.
template <class LoadTerm>
float continueMoment(float moment, int from, int i, LoadTerm termAt) {
    for (int j = from; j <= i; ++j) moment = storeFloat(moment + termAt(j));
    return moment;
}

// bendingMoments[i], summed afresh from the tip: for j = 0..i in that order the
// term of load j is added and the sum stored as a float after each addition.
template <class LoadTerm>
void accumulateMoment(FloatTable& bendingMoments, int i, LoadTerm termAt) {
    bendingMoments[i] = continueMoment(0, 0, i, termAt);
}

// The diameter across the flats (cm) that carries moment M (g.cm) at stress S
// (kg/cm2). A stress of 0 is run-time error 11; a negative quotient, whose root
// does not exist, is 5. A moment of 0 gives 0.
float diameterFromStress(long double moment, int16_t stress);

// The stress (kg/cm2) that moment M produces in diameter d, rounded halves to
// even. A diameter of 0 is run-time error 11; beyond 16 bits, 6.
int16_t stressFromDiameter(long double moment, float diameter);

}  // namespace kalmor
