#include "core/calc/TaperComputation.h"

#include "core/design/DesignChecks.h"
#include "core/numbers/Numbers.h"
#include "core/calc/StressInterpolation.h"
#include "core/calc/Swell.h"

namespace kalmor {

void computeTaper(RodDesign& design, ProgressListener& progress) {
    CalculationTables work;
    computeTaper(design, progress, work);
}

void computeTaper(RodDesign& design, ProgressListener& progress, CalculationTables& work) {
    checkStressCurveComplete(design);
    progress.start();
    interpolateStressCurve(design);

    const int length = design.rodLength;
    FloatTable& pointLoads = work.pointLoads;
    buildPointLoads(design, pointLoads);
    FloatTable& bendingMoments = work.bendingMoments;
    bendingMoments.recreate(length);
    design.taperProfile.recreate(length);
    FloatTable& segmentWeights = work.segmentWeights;
    segmentWeights.recreate(length);
    progress.frame();
    design.hollowStart = 0;

    FloatTable& profile = design.taperProfile;
    const long double impactFactor = design.impactFactor;
    const long double minimumDiameter = design.minDiameter / 10.0L;
    for (int i = 0; i <= length; ++i) {
        accumulateMoment(bendingMoments, i, [&](int j) {
            return (static_cast<long double>(pointLoads[j]) + segmentWeights[j]) * (i - j) * impactFactor;
        });
        profile[i] = diameterFromStress(bendingMoments[i], design.stressPerCm[i]);
        if (profile[i] < minimumDiameter) profile[i] = storeFloat(minimumDiameter);
        updateHollowStart(design, i);
        if (i == 0) continue;

        const SegmentWeight weight = segmentWeight(design, i);
        segmentWeights[i] = storeFloat(weight.solid);
        segmentWeights[i] = storeFloat(segmentWeights[i] + weight.varnish);
        if (design.hollowStart != 0) {
            segmentWeights[i] = storeFloat(segmentWeights[i] - weight.bore);
            // The bar moves only from the hollow start on, as it always has: from
            // 1 cm on a solid rod, never when no centimetre is thick enough for the bore.
            progress.update(i);
        }
    }
    applySwell(design);
}

}  // namespace kalmor
