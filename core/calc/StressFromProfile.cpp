#include "core/calc/StressFromProfile.h"

#include <algorithm>
#include <cmath>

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

// Every load is known before the first moment: the moments are summed side by
// side, a group of centimetres at a time, or, when a sum might leave the float
// range, one at a time with the check.
void sumMomentsIntoStresses(RodDesign& design, ProgressListener& progress, CalculationTables& work) {
    const int length = design.rodLength;
    const std::span<const float> pointLoads = entriesOf(work.pointLoads);
    const long double impactFactor = design.impactFactor;
    long double largestLoad = 0;
    for (const float load : pointLoads)
        if (!(std::fabs(load) <= largestLoad)) largestLoad = std::fabs(load);

    if (!momentSumsStayInFloatRange(length, largestLoad, impactFactor)) {
        for (int i = 0; i <= length; ++i) {
            const float moment = continueMoment(0, 0, i, [&](int j) {
                return static_cast<long double>(i - j) * pointLoads[j] * impactFactor;
            });
            settleCentimetre(design, work, i, moment, progress);
        }
        return;
    }
    // The term (i - j) x load x factor is written load x (i - j) x factor side
    // by side: the same product, a multiplication does not depend on the order
    // of its two operands.
    const auto loadAt = [&](int j) { return static_cast<long double>(pointLoads[j]); };
    for (int first = 0; first <= length; first += momentsSideBySide) {
        MomentGroup group{first, std::min(momentsSideBySide, length - first + 1)};
        addTermsSideBySide(group, 0, first + group.count, loadAt, impactFactor);
        for (int k = 0; k < group.count; ++k)
            settleCentimetre(design, work, first + k, group.sums[static_cast<std::size_t>(k)], progress);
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
