#pragma once
// A second copy of the formulas of the two calculations, written out plainly:
// one function each, plain vectors, every formula in long double rounded to
// float (or to a 16-bit integer, halves to even) at each assignment, every
// moment summed on its own from the tip, one after the other.
//
// Written from the same formulas as the program, it catches storage slips (a
// missing float store, a sum in another order, a rounding at the wrong step, a
// quicker operation that is not quite the same: it keeps powl, the plain
// products and the sums in long double), not a formula misread in both copies.
// The independent checks of the formulas are the published worked example
// (WorkedExampleTest) and the values derived by hand in the other tests. The
// benchmark times it beside the program as the straightforward version.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/design/RodDesign.h"

namespace kalmor::test {

struct Plain {
    std::vector<float> loads, weights, moments, profile;
    std::vector<int16_t> stress, curve;
    int hollowStart = 0;
};

namespace plain {

using ld = long double;

inline float f(ld x) { return static_cast<float>(x); }
// The default rounding mode of the FPU is to nearest, halves to even.
inline int16_t whole(ld x) { return static_cast<int16_t>(nearbyintl(x)); }

struct Butt {
    int swellStart, handleStart, length;
};

inline Butt buttOf(const RodDesign& d) {
    const int handleStart = d.rodLength - d.reelSeatLength - d.handleLength;
    return {handleStart - d.swellLength, handleStart, d.rodLength};
}

// A swell zone that does not fit inside the rod is left alone.
inline bool swellFits(const RodDesign& d) {
    return d.swellLength > 0 && d.handleLength >= 0 && d.reelSeatLength >= 0 && buttOf(d).swellStart >= 0;
}

inline void plainSwell(const RodDesign& d, std::vector<float>& D) {
    if (!swellFits(d)) return;
    const Butt b = buttOf(d);
    const float target = d.swellMode == "maxi" ? D[b.length] : D[b.length - d.reelSeatLength];
    const float rise = f(target - static_cast<ld>(D[b.swellStart]));
    for (int i = b.swellStart; i <= b.handleStart; ++i)
        D[i] = f(static_cast<ld>(i - b.swellStart) / d.swellLength * rise + D[b.swellStart]);
    for (int i = b.handleStart; i <= b.length; ++i) D[i] = target;
}

inline float plainBore(const RodDesign& d, int hollowStart, int i, float diameter) {
    const int L = d.rodLength;
    const float wall = L == hollowStart ? f(d.minWall / 10.0L)
                                        : f(d.minWall / 10.0L + (i - hollowStart) *
                                                                    (static_cast<ld>(d.maxWall) - d.minWall) /
                                                                    ((L - hollowStart) * 10.0L));
    const float inner = f(diameter - 2 * static_cast<ld>(wall));
    return f(powl(inner, 2) * sqrtl(3.0L) * d.caneDensity / 2);
}

inline void plainLoadsBeforeStraightening(const RodDesign& d, Plain& r) {
    const int L = d.rodLength;
    r.loads.assign(L + 1, 0);
    r.loads[0] = f(d.lineLength * static_cast<ld>(d.lineWeight));
    if (d.ferrulePosition >= 0 && d.ferrulePosition <= L) r.loads[d.ferrulePosition] = d.ferruleWeight;
}

inline void plainLineAlongTheRod(const RodDesign& d, Plain& r) {
    for (int i = 0; i <= d.rodLength; ++i)
        r.loads[i] = f((static_cast<ld>(r.loads[i]) + d.guideLoads[i]) + d.lineWeight);
}

}  // namespace plain

inline Plain plainTaper(const RodDesign& d) {
    using namespace plain;
    const int L = d.rodLength;
    const ld root3 = sqrtl(3.0L);
    const ld third = static_cast<ld>(1.0f / 3.0f);
    Plain r;
    r.stress.assign(L + 1, 0);
    int previousPosition = 0;
    int previousValue = d.stressCurve[0];
    for (int i = 1; i <= L; ++i) {
        const int current = d.stressCurve[i];
        if (current == 0) continue;
        for (int j = previousPosition; j <= i; ++j)
            r.stress[j] = whole(previousValue - static_cast<ld>(j - previousPosition) * (current - previousValue) /
                                                    (previousPosition - i));
        previousValue = current;
        previousPosition = i;
    }
    plainLoadsBeforeStraightening(d, r);
    plainLineAlongTheRod(d, r);
    r.moments.assign(L + 1, 0);
    r.profile.assign(L + 1, 0);
    r.weights.assign(L + 1, 0);
    std::vector<float>& D = r.profile;
    for (int i = 0; i <= L; ++i) {
        for (int j = 0; j <= i; ++j)
            r.moments[i] = f(r.moments[i] + (static_cast<ld>(r.loads[j]) + r.weights[j]) * (i - j) * d.impactFactor);
        D[i] = f(powl(r.moments[i] / (r.stress[i] * 120.0L), third));
        if (D[i] < d.minDiameter / 10.0L) D[i] = f(d.minDiameter / 10.0L);
        if (r.hollowStart == 0 && D[i] > d.minWall * 2.0L / 10 && i > 0) r.hollowStart = i;
        if (i >= 1) {
            r.weights[i] = f(powl(D[i - 1], 2) * root3 * d.caneDensity / 2);
            r.weights[i] = f(r.weights[i] + (D[i - 1] + static_cast<ld>(D[i])) * root3 * d.varnishWeight);
            if (r.hollowStart != 0 && d.minWall != 0) {
                r.weights[i] = f(r.weights[i] - static_cast<ld>(plainBore(d, r.hollowStart, i, D[i])));
            }
        }
    }
    plainSwell(d, D);
    return r;
}

inline Plain plainStressFromProfile(const RodDesign& d) {
    using namespace plain;
    const int L = d.rodLength;
    const ld root3 = sqrtl(3.0L);
    Plain r;
    r.profile.assign(L + 1, 0);
    for (int i = 0; i <= L; ++i) r.profile[i] = d.taperProfile[i];
    std::vector<float>& D = r.profile;
    r.weights.assign(L + 1, 0);
    r.stress.assign(L + 1, 0);
    plainLoadsBeforeStraightening(d, r);
    if (swellFits(d)) {
        const Butt b = buttOf(d);
        const int span = d.handleLength + d.reelSeatLength + d.swellLength;
        float rise = f(D[L] - static_cast<ld>(D[b.swellStart]));
        if (d.swellMode == "mini") rise = f(static_cast<ld>(span) / (d.handleLength + d.swellLength) * rise);
        for (int i = b.swellStart; i <= L; ++i)
            D[i] = f(static_cast<ld>(i - b.swellStart) / span * rise + D[b.swellStart]);
    }
    plainLineAlongTheRod(d, r);
    for (int i = 1; i <= L; ++i) {
        r.weights[i] = f(powl(D[i - 1], 2) * root3 * d.caneDensity / 2);
        if (r.hollowStart == 0 && D[i] > d.minWall * 2.0L / 10) r.hollowStart = i;
        if (r.hollowStart != 0 && d.minWall != 0) {
            r.weights[i] = f(r.weights[i] - static_cast<ld>(plainBore(d, r.hollowStart, i, D[i])));
        }
        r.loads[i] = f((static_cast<ld>(r.loads[i]) + r.weights[i]) + (D[i - 1] + static_cast<ld>(D[i])) * root3 *
                                                                         d.varnishWeight);
    }
    r.moments.assign(L + 1, 0);
    for (int i = 0; i <= L; ++i) {
        for (int j = 0; j <= i; ++j)
            r.moments[i] = f(r.moments[i] + static_cast<ld>(i - j) * r.loads[j] * d.impactFactor);
        r.stress[i] = whole(r.moments[i] / (powl(D[i], 3) * 120));
    }
    r.curve.assign(L + 1, 0);
    for (int i = 0; i <= L; i += 25) r.curve[i] = r.stress[i];
    r.curve[L] = r.stress[L];
    r.curve[0] = L >= 14 ? static_cast<int16_t>(2 * r.stress[7] - r.stress[14]) : r.stress[1];
    plainSwell(d, D);
    return r;
}

}  // namespace kalmor::test
