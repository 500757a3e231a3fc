#include "core/calc/TaperComputation.h"

#include <cmath>
#include <span>
#include <vector>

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

    const FloatTable& pointLoads = work.pointLoads;
    const FloatTable& segmentWeights = work.segmentWeights;
    const auto loadAt = [&](int j) { return static_cast<long double>(pointLoads[j]) + segmentWeights[j]; };
    const long double impactFactor = design.impactFactor;
    const MomentArms arms(length, design.impactFactor);
    std::vector<float>& partial = work.partialMoments;
    partial.assign(static_cast<std::size_t>(length) + 1, 0);
    // Each load, once known, goes into the moments further on while no sum can
    // leave the float range; past that the moments are summed one at a time
    // from the tip, with the check.
    bool summedAhead = true;
    long double largestLoad = 0;
    for (int i = 0; i <= length; ++i) {
        const auto termAt = [&](int j) { return loadAt(j) * (i - j) * impactFactor; };
        const std::size_t at = static_cast<std::size_t>(i);
        work.bendingMoments[i] = summedAhead ? continueMoment(partial[at], i, i, termAt) : continueMoment(0, 0, i, termAt);
        settleCentimetre(design, work, i, progress);
        const long double load = loadAt(i);
        if (!(std::fabs(load) <= largestLoad)) {
            largestLoad = std::fabs(load);
            summedAhead = summedAhead && momentSumsStayInFloatRange(length, largestLoad, impactFactor);
        }
        if (summedAhead) arms.addLoadTerms(std::span(partial).subspan(at + 1), load, 1, work.sumPath);
    }
    applySwell(design);
}

}  // namespace kalmor
