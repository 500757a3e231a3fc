#include "core/calc/StressFromProfile.h"

#include "core/design/DesignChecks.h"
#include "core/numbers/Numbers.h"
#include "core/calc/Swell.h"

namespace kalmor {
namespace {

constexpr int pointSpacing = 25;
constexpr int nearTipPosition = 7;
constexpr int farTipPosition = 14;

// Adds the cane and varnish weights of every centimetre into the point loads.
void addCaneWeights(RodDesign& design, CalculationTables& work) {
    FloatTable& segmentWeights = work.segmentWeights;
    FloatTable& pointLoads = work.pointLoads;
    for (int i = 1; i <= design.rodLength; ++i) {
        updateHollowStart(design, i);
        const SegmentWeight weight = segmentWeight(design, i);
        segmentWeights[i] = storeFloat(weight.solid);
        segmentWeights[i] = storeFloat(segmentWeights[i] - weight.bore);
        pointLoads[i] = storeFloat((static_cast<long double>(pointLoads[i]) + segmentWeights[i]) + weight.varnish);
    }
}

}  // namespace

void computeStressFromProfile(RodDesign& design, ProgressListener& progress, CalculationTables& work) {
    checkProfileUsable(design);
    progress.start();
    const int length = design.rodLength;
    work.segmentWeights.recreate(length);
    design.stressPerCm.recreate(length);
    design.hollowStart = 0;
    buildPointLoads(design, work.pointLoads);
    straightenSwell(design);
    addCaneWeights(design, work);

    work.bendingMoments.recreate(length);
    progress.frame();
    const long double impactFactor = design.impactFactor;
    const FloatTable& pointLoads = work.pointLoads;
    for (int i = 0; i <= length; ++i) {
        accumulateMoment(work.bendingMoments, i,
                         [&](int j) { return static_cast<long double>(i - j) * pointLoads[j] * impactFactor; });
        design.stressPerCm[i] = stressFromDiameter(work.bendingMoments[i], design.taperProfile[i]);
        progress.update(i);
    }

    placeStressPoints(design);
    applySwell(design);
}

void computeStressFromProfile(RodDesign& design, ProgressListener& progress) {
    CalculationTables work;
    computeStressFromProfile(design, progress, work);
}

void placeStressPoints(RodDesign& design) {
    const int length = design.rodLength;
    const IntTable& stress = design.stressPerCm;
    IntTable& curve = design.stressCurve;
    curve.recreate(length);
    for (int i = 0; i <= length; i += pointSpacing) curve[i] = stress[i];
    curve[length] = stress[length];
    // The moment at the tip is 0: the tip point comes from the stresses nearby.
    if (length >= farTipPosition)
        curve[0] = checkedInt16(checkedInt16(2 * stress[nearTipPosition]) - stress[farTipPosition]);
    else
        curve[0] = stress[1];
}

}  // namespace kalmor
