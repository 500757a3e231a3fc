#include "core/calc/LoadModel.h"

#include <cmath>

#include "core/calc/CubeRoot.h"
#include "platform/RuntimeError.h"

namespace kalmor {

float wallThickness(const RodDesign& design, int i) {
    const int length = design.rodLength;
    const int start = design.hollowStart;
    if (length == start) return storeFloat(design.minWall / 10.0L);
    return storeFloat(design.minWall / 10.0L + (i - start) * (static_cast<long double>(design.maxWall) - design.minWall) /
                                                   ((length - start) * 10.0L));
}

float castLineWeight(const RodDesign& design) {
    return storeFloat(design.lineLength * static_cast<long double>(design.lineWeight));
}

bool ferruleReplacesCastLine(const RodDesign& design) {
    return design.ferrulePosition == 0 && castLineWeight(design) != 0;
}

void buildPointLoads(const RodDesign& design, FloatTable& pointLoads) {
    const int length = design.rodLength;
    pointLoads.recreate(length);
    pointLoads[0] = castLineWeight(design);
    if (pointLoads.contains(design.ferrulePosition)) pointLoads[design.ferrulePosition] = design.ferruleWeight;
    for (int i = 0; i <= length; ++i)
        pointLoads[i] = storeFloat((static_cast<long double>(pointLoads[i]) + design.guideLoads.valueOr0(i)) +
                                   design.lineWeight);
}

SegmentWeight segmentWeight(const RodDesign& design, int i) {
    const long double tipSide = design.taperProfile[i - 1];
    const long double diameter = design.taperProfile[i];
    SegmentWeight weight{};
    // The squares here and the cube of stressFromDiameter are the products:
    // powl gives exactly these for every float (a square is exact, a cube
    // rounded once).
    weight.solid = tipSide * tipSide * sqrtl(3.0L) * design.caneDensity / 2;
    weight.varnish = (tipSide + diameter) * sqrtl(3.0L) * design.varnishWeight;
    if (design.hollowStart != 0 && design.minWall != 0) {
        const long double inner = storeFloat(diameter - 2 * static_cast<long double>(wallThickness(design, i)));
        weight.bore = storeFloat(inner * inner * sqrtl(3.0L) * design.caneDensity / 2);
    }
    return weight;
}

void updateHollowStart(RodDesign& design, int i) {
    if (design.hollowStart != 0) return;
    if (design.taperProfile[i] > design.minWall * 2.0L / 10) design.hollowStart = static_cast<int16_t>(i);
}

float diameterFromStress(long double moment, int16_t stress) {
    if (stress == 0) throw RuntimeError(runtime_error_code::divisionByZero);
    const long double quotient = moment / (stress * sectionConstant);
    if (quotient < 0) throw RuntimeError(runtime_error_code::illegalFunctionCall);
    return storedCubeRoot(quotient);
}

int16_t stressFromDiameter(long double moment, float diameter) {
    if (diameter == 0) throw RuntimeError(runtime_error_code::divisionByZero);
    const long double side = diameter;
    return roundToInt16(moment / (side * side * side * sectionConstant));
}

}  // namespace kalmor
