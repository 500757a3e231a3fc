// A second copy of the formulas of the two calculations, written out plainly:
// one function each, plain vectors, every formula in long double rounded to
// float (or to a 16-bit integer, halves to even) at each assignment. The
// program's tables must match it bit for bit.
//
// Written from the same formulas as the program, it catches storage slips (a
// missing float store, a sum in another order, a rounding at the wrong step),
// not a formula misread in both copies. The independent checks of the formulas
// are the published worked example (WorkedExampleTest) and the values derived
// by hand in the other tests.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/TaperComputation.h"
#include "tests/support/WorkedExample.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

using ld = long double;

float f(ld x) { return static_cast<float>(x); }
// The default rounding mode of the FPU is to nearest, halves to even.
int16_t whole(ld x) { return static_cast<int16_t>(nearbyintl(x)); }

struct Plain {
    std::vector<float> loads, weights, moments, profile;
    std::vector<int16_t> stress, curve;
    int hollowStart = 0;
};

struct Butt {
    int swellStart, handleStart, length;
};

Butt buttOf(const RodDesign& d) {
    const int handleStart = d.rodLength - d.reelSeatLength - d.handleLength;
    return {handleStart - d.swellLength, handleStart, d.rodLength};
}

void plainSwell(const RodDesign& d, std::vector<float>& D) {
    if (d.swellLength <= 0) return;
    const Butt b = buttOf(d);
    const float target = d.swellMode == "maxi" ? D[b.length] : D[b.length - d.reelSeatLength];
    const float rise = f(target - static_cast<ld>(D[b.swellStart]));
    for (int i = b.swellStart; i <= b.handleStart; ++i)
        D[i] = f(static_cast<ld>(i - b.swellStart) / d.swellLength * rise + D[b.swellStart]);
    for (int i = b.handleStart; i <= b.length; ++i) D[i] = target;
}

float plainBore(const RodDesign& d, int hollowStart, int i, float diameter) {
    const int L = d.rodLength;
    const float wall = L == hollowStart ? f(d.minWall / 10.0L)
                                        : f(d.minWall / 10.0L + (i - hollowStart) *
                                                                    (static_cast<ld>(d.maxWall) - d.minWall) /
                                                                    ((L - hollowStart) * 10.0L));
    const float inner = f(diameter - 2 * static_cast<ld>(wall));
    return f(powl(inner, 2) * sqrtl(3.0L) * d.caneDensity / 2);
}

void plainLoadsBeforeStraightening(const RodDesign& d, Plain& r) {
    const int L = d.rodLength;
    r.loads.assign(L + 1, 0);
    r.loads[0] = f(d.lineLength * static_cast<ld>(d.lineWeight));
    if (d.ferrulePosition >= 0 && d.ferrulePosition <= L) r.loads[d.ferrulePosition] = d.ferruleWeight;
}

void plainLineAlongTheRod(const RodDesign& d, Plain& r) {
    for (int i = 0; i <= d.rodLength; ++i)
        r.loads[i] = f((static_cast<ld>(r.loads[i]) + d.guideLoads[i]) + d.lineWeight);
}

Plain plainTaper(const RodDesign& d) {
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

Plain plainStressFromProfile(const RodDesign& d) {
    const int L = d.rodLength;
    const ld root3 = sqrtl(3.0L);
    Plain r;
    r.profile.assign(L + 1, 0);
    for (int i = 0; i <= L; ++i) r.profile[i] = d.taperProfile[i];
    std::vector<float>& D = r.profile;
    r.weights.assign(L + 1, 0);
    r.stress.assign(L + 1, 0);
    plainLoadsBeforeStraightening(d, r);
    if (d.swellLength > 0) {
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
    r.curve[0] = static_cast<int16_t>(2 * r.stress[7] - r.stress[14]);
    plainSwell(d, D);
    return r;
}

template <class T>
::testing::AssertionResult sameBits(const Table<T>& table, const std::vector<T>& plain) {
    if (table.upperBound() + 1 != static_cast<int>(plain.size()))
        return ::testing::AssertionFailure() << "bound " << table.upperBound();
    for (int i = 0; i <= table.upperBound(); ++i)
        if (std::memcmp(&table[i], &plain[static_cast<std::size_t>(i)], sizeof(T)) != 0)
            return ::testing::AssertionFailure()
                   << "at " << i << ": " << +table[i] << " instead of " << +plain[static_cast<std::size_t>(i)];
    return ::testing::AssertionSuccess();
}

struct Build {
    const char* name;
    float minWall;
    float maxWall;
    int16_t swell, handle, reelSeat;
    const char* mode;
};

const Build builds[] = {
    {"solid, no swell", 0, 1.6f, 0, 0, 0, "mini"},
    {"solid, mini swell", 0, 1.6f, 10, 20, 10, "mini"},
    {"hollow 1.2 to 2.4, maxi swell", 1.2f, 2.4f, 8, 25, 12, "maxi"},
    {"hollow 1.5 to 1.5, mini swell", 1.5f, 1.5f, 12, 22, 9, "mini"},
};

// A two-metre rod with the Garrison curve, guides, a ferrule at 105 cm.
RodDesign garrisonRod(const Build& b) {
    RodDesign design = typicalDesign(200);
    design.ferrulePosition = 105;
    design.guideLoads[0] = 0.45f;
    design.guideLoads[200] = 0.7f;
    design.minWall = b.minWall;
    design.maxWall = b.maxWall;
    giveSwell(design, b.swell, b.handle, b.reelSeat, b.mode);
    placeGarrisonCurve(design);
    return design;
}

TEST(ReferenceCalculation, WorkedExampleMatchesThePlainTaper) {
    RodDesign design = workedExampleDesign();
    const Plain plain = plainTaper(design);
    ProgressListener silent;
    CalculationTables work;
    computeTaper(design, silent, work);
    EXPECT_TRUE(sameBits(work.pointLoads, plain.loads));
    EXPECT_TRUE(sameBits(work.bendingMoments, plain.moments));
    EXPECT_TRUE(sameBits(work.segmentWeights, plain.weights));
    EXPECT_TRUE(sameBits(design.taperProfile, plain.profile));
    EXPECT_EQ(design.hollowStart, 1);
}

TEST(ReferenceCalculation, GarrisonTwoMetreRodsMatchThePlainTaper) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    for (const Build& b : builds) {
        RodDesign design = garrisonRod(b);
        const Plain plain = plainTaper(design);
        ProgressListener silent;
        CalculationTables work;
        computeTaper(design, silent, work);
        EXPECT_TRUE(sameBits(design.stressPerCm, plain.stress)) << b.name;
        EXPECT_TRUE(sameBits(work.pointLoads, plain.loads)) << b.name;
        EXPECT_TRUE(sameBits(work.bendingMoments, plain.moments)) << b.name;
        EXPECT_TRUE(sameBits(work.segmentWeights, plain.weights)) << b.name;
        EXPECT_TRUE(sameBits(design.taperProfile, plain.profile)) << b.name;
        EXPECT_EQ(design.hollowStart, plain.hollowStart) << b.name;
    }
}

TEST(ReferenceCalculation, StressFromTheGarrisonTapersMatchesThePlainInverse) {
    for (const Build& b : builds) {
        RodDesign design = garrisonRod(b);
        ProgressListener silent;
        computeTaper(design, silent);
        const Plain plain = plainStressFromProfile(design);
        CalculationTables work;
        computeStressFromProfile(design, silent, work);
        EXPECT_TRUE(sameBits(work.pointLoads, plain.loads)) << b.name;
        EXPECT_TRUE(sameBits(work.bendingMoments, plain.moments)) << b.name;
        EXPECT_TRUE(sameBits(design.stressPerCm, plain.stress)) << b.name;
        EXPECT_TRUE(sameBits(design.stressCurve, plain.curve)) << b.name;
        EXPECT_TRUE(sameBits(design.taperProfile, plain.profile)) << b.name;
        EXPECT_EQ(design.hollowStart, plain.hollowStart) << b.name;
    }
}

}  // namespace
}  // namespace kalmor::test
