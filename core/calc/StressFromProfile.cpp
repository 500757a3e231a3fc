#include "core/calc/StressFromProfile.h"

#include <cmath>
#include <span>
#include <vector>

#include "core/design/DesignChecks.h"
#include "core/numbers/Numbers.h"
#include "core/calc/MomentSums.h"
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

// The moment and the stress at i, in order from the tip.
void settleCentimetre(RodDesign& design, CalculationTables& work, int i, float moment, ProgressListener& progress) {
    work.bendingMoments[i] = moment;
    design.stressPerCm[i] = stressFromDiameter(work.bendingMoments[i], design.taperProfile[i]);
    progress.update(i);
}

// Every load is known before the first moment: each goes into every moment
// from its own centimetre on, or, when a sum might leave the float range, the
// moments are summed one at a time with the check.
void sumMomentsIntoStresses(RodDesign& design, ProgressListener& progress, CalculationTables& work) {
    const int length = design.rodLength;
    const FloatTable& pointLoads = work.pointLoads;
    const long double impactFactor = design.impactFactor;
    long double largestLoad = 0;
    for (int j = 0; j <= length; ++j)
        if (!(std::fabs(pointLoads[j]) <= largestLoad)) largestLoad = std::fabs(pointLoads[j]);

    if (!momentSumsStayInFloatRange(length, largestLoad, impactFactor)) {
        for (int i = 0; i <= length; ++i) {
            const float moment = continueMoment(0, 0, i, [&](int j) {
                return static_cast<long double>(i - j) * pointLoads[j] * impactFactor;
            });
            settleCentimetre(design, work, i, moment, progress);
        }
        return;
    }
    // The term (i - j) x load x factor is the exact product of three numbers
    // of 10, 24 and 24 bits, which is load x arm, the arm exact.
    const MomentArms arms(length, design.impactFactor);
    std::vector<float>& partial = work.partialMoments;
    partial.assign(static_cast<std::size_t>(length) + 1, 0);
    for (int j = 0; j <= length; ++j)
        arms.addLoadTerms(std::span(partial).subspan(static_cast<std::size_t>(j)), pointLoads[j], 0, work.sumPath);
    for (int i = 0; i <= length; ++i) settleCentimetre(design, work, i, partial[static_cast<std::size_t>(i)], progress);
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
    sumMomentsIntoStresses(design, progress, work);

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
