#pragma once
// The fastest schedules of the two calculations that this bench could find:
// the same formulas (the core's own functions for everything but the moments),
// the same float after each addition of every moment, but plain arrays, no
// check, no progress, and the moments of neighbouring centimetres summed side
// by side. They are yardsticks for the program's own schedule; the bench checks
// that they give the program's tables bit for bit.
#include <algorithm>
#include <vector>

#include "core/calc/LoadModel.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/StressInterpolation.h"
#include "core/calc/Swell.h"
#include "core/numbers/Numbers.h"

namespace kalmor::bench {

// The moments summed side by side: of the widths tried, 4 to 16, the fastest
// (12 and 16 do as well).
inline constexpr int width = 8;

struct Tables {
    FloatTable pointLoads;
    FloatTable bendingMoments;
    std::vector<float> segmentWeights;
    std::vector<long double> loads;  // the load at j as the later moments see it
};

// The taper: each group of `width` moments summed side by side over the loads
// nearer the tip than the group, then finished one after the other, since each
// needs the weight of the centimetre before it.
inline void fastestTaper(RodDesign& design, Tables& tables) {
    interpolateStressCurve(design);
    const int length = design.rodLength;
    buildPointLoads(design, tables.pointLoads);
    tables.bendingMoments.recreate(length);
    design.taperProfile.recreate(length);
    design.hollowStart = 0;
    tables.segmentWeights.assign(static_cast<std::size_t>(length) + 1, 0);
    tables.loads.assign(static_cast<std::size_t>(length) + 1, 0);

    const float* pointLoads = &tables.pointLoads[0];
    float* weights = tables.segmentWeights.data();
    long double* loads = tables.loads.data();
    float* moments = &tables.bendingMoments[0];
    float* profile = &design.taperProfile[0];
    const int16_t* stress = &design.stressPerCm[0];
    const long double impactFactor = design.impactFactor;
    const long double minimumDiameter = design.minDiameter / 10.0L;
    for (int first = 0; first <= length; first += width) {
        const int count = std::min(width, length - first + 1);
        float sums[width] = {};
        for (int j = 0; j < first; ++j) {
            const long double load = loads[j];
            for (int k = 0; k < width; ++k) sums[k] = static_cast<float>(sums[k] + load * (first + k - j) * impactFactor);
        }
        for (int k = 0; k < count; ++k) {
            const int i = first + k;
            loads[i] = static_cast<long double>(pointLoads[i]) + weights[i];
            float moment = sums[k];
            for (int j = first; j <= i; ++j) moment = static_cast<float>(moment + loads[j] * (i - j) * impactFactor);
            moments[i] = moment;

            profile[i] = diameterFromStress(moment, stress[i]);
            if (profile[i] < minimumDiameter) profile[i] = storeFloat(minimumDiameter);
            updateHollowStart(design, i);
            if (i == 0) continue;
            const SegmentWeight weight = segmentWeight(design, i);
            weights[i] = storeFloat(weight.solid);
            weights[i] = storeFloat(weights[i] + weight.varnish);
            if (design.hollowStart != 0) weights[i] = storeFloat(weights[i] - weight.bore);
            loads[i] = static_cast<long double>(pointLoads[i]) + weights[i];
        }
    }
    applySwell(design);
}

// The stress from the profile. Every load is known before the first moment,
// and each term (i - j) x load x factor is exact in a long double (a lever of
// at most 15 bits times two floats of 24 bits makes 63 bits): load x factor is
// worked out once per load and the multiples of the lever by repeated
// addition, all of them exact, so the terms are the formula's to the last bit.
inline void fastestStressFromProfile(RodDesign& design, Tables& tables) {
    const int length = design.rodLength;
    design.stressPerCm.recreate(length);
    design.hollowStart = 0;
    buildPointLoads(design, tables.pointLoads);
    straightenSwell(design);
    float* pointLoads = &tables.pointLoads[0];
    for (int i = 1; i <= length; ++i) {
        updateHollowStart(design, i);
        const SegmentWeight weight = segmentWeight(design, i);
        float segment = storeFloat(weight.solid);
        segment = storeFloat(segment - weight.bore);
        pointLoads[i] = storeFloat((static_cast<long double>(pointLoads[i]) + segment) + weight.varnish);
    }

    tables.bendingMoments.recreate(length);
    float* moments = &tables.bendingMoments[0];
    const float* profile = &design.taperProfile[0];
    int16_t* stress = &design.stressPerCm[0];
    const long double impactFactor = design.impactFactor;
    for (int first = 0; first <= length; first += width) {
        const int count = std::min(width, length - first + 1);
        float sums[width] = {};
        for (int j = 0; j < first + count; ++j) {
            const long double loadTimesFactor = pointLoads[j] * impactFactor;
            const int nearest = std::max(0, j - first);  // the first moment of the group that j reaches
            long double term = (first + nearest - j) * loadTimesFactor;
            for (int k = nearest; k < count; ++k) {
                sums[k] = static_cast<float>(sums[k] + term);
                term += loadTimesFactor;
            }
        }
        for (int k = 0; k < count; ++k) {
            const int i = first + k;
            moments[i] = sums[k];
            stress[i] = stressFromDiameter(moments[i], profile[i]);
        }
    }
    placeStressPoints(design);
    applySwell(design);
}

}  // namespace kalmor::bench
