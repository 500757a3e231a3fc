#include "core/calc/TaperComputation.h"

#include <algorithm>
#include <cmath>

#include "core/design/DesignChecks.h"
#include "core/numbers/Numbers.h"
#include "core/calc/MomentSums.h"
#include "core/calc/StressInterpolation.h"
#include "core/calc/Swell.h"

namespace kalmor {
namespace {

// What follows the moment at i: the diameter that carries it, at least the
// minimum, the start of the bore, and the weight of the centimetre of cane
// just found, which loads the centimetres further on.
void settleCentimetre(RodDesign& design, CalculationTables& work, int i, ProgressListener& progress) {
    FloatTable& profile = design.taperProfile;
    const long double minimumDiameter = design.minDiameter / 10.0L;
    profile[i] = diameterFromStress(work.bendingMoments[i], design.stressPerCm[i]);
    if (profile[i] < minimumDiameter) profile[i] = storeFloat(minimumDiameter);
    updateHollowStart(design, i);
    if (i == 0) return;

    FloatTable& segmentWeights = work.segmentWeights;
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

}  // namespace

void computeTaper(RodDesign& design, ProgressListener& progress) {
    CalculationTables work;
    computeTaper(design, progress, work);
}

void computeTaper(RodDesign& design, ProgressListener& progress, CalculationTables& work) {
    checkStressCurveComplete(design);
    progress.start();
    interpolateStressCurve(design);

    const int length = design.rodLength;
    buildPointLoads(design, work.pointLoads);
    work.bendingMoments.recreate(length);
    design.taperProfile.recreate(length);
    work.segmentWeights.recreate(length);
    progress.frame();
    design.hollowStart = 0;

    const std::span<const float> pointLoads = entriesOf(work.pointLoads);
    const std::span<const float> segmentWeights = entriesOf(work.segmentWeights);
    const auto loadAt = [&](int j) { return static_cast<long double>(pointLoads[j]) + segmentWeights[j]; };
    const long double impactFactor = design.impactFactor;
    long double largestLoad = 0;
    for (int first = 0; first <= length; first += momentsSideBySide) {
        MomentGroup group{first, std::min(momentsSideBySide, length - first + 1)};
        // The loads nearer the tip than the group are final: their terms go in
        // side by side, or, when a sum might leave the float range, one at a
        // time with the check.
        const int summed = momentSumsStayInFloatRange(length, largestLoad, impactFactor) ? first : 0;
        addTermsSideBySide(group, 0, summed, loadAt, impactFactor);
        // Within the group each centimetre needs the weight of the one before.
        for (int k = 0; k < group.count; ++k) {
            const int i = first + k;
            work.bendingMoments[i] = continueMoment(group.sums[static_cast<std::size_t>(k)], summed, i,
                                                    [&](int j) { return loadAt(j) * (i - j) * impactFactor; });
            settleCentimetre(design, work, i, progress);
            const long double load = std::fabs(loadAt(i));
            if (!(load <= largestLoad)) largestLoad = load;
        }
    }
    applySwell(design);
}

}  // namespace kalmor
