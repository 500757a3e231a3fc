// The moments summed load by load, on each path this processor has, against
// the plain one-at-a-time order of PlainCalculation.h on every rod length the
// program accepts, hollow and solid, with and without swell and guides: every
// table, float by float. And the loads for which the sums are made one at a
// time with their check.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>
#include <string>

#include "core/calc/GarrisonCurve.h"
#include "core/calc/MomentSums.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/TaperComputation.h"
#include "platform/RuntimeError.h"
#include "tests/support/TypicalRod.h"
#include "tests/support/WorkedExample.h"
#include "tests/core/calc/PlainComparison.h"

namespace kalmor::test {
namespace {

struct Variant {
    const char* name;
    bool hollow;
    bool swell;
    bool guides;
};



const Variant variants[] = {
    {"SolidBare", false, false, false},   {"SolidGuides", false, false, true},
    {"SolidSwell", false, true, false},   {"SolidSwellGuides", false, true, true},
    {"HollowBare", true, false, false},   {"HollowGuides", true, false, true},
    {"HollowSwell", true, true, false},   {"HollowSwellGuides", true, true, true},
};

// The typical rod at the length, with the Garrison curve; a hollow rod has
// walls of 1.2 to 2.4 mm and a "maxi" swell, a solid one a "mini" swell.
RodDesign variantRod(const Variant& variant, int16_t length) {
    RodDesign design = typicalDesign(length);
    if (!variant.guides) recreateTable(design.guideLoads, length);
    if (variant.hollow) {
        design.minWall = 1.2f;
        design.maxWall = 2.4f;
    }
    if (variant.swell) giveSwell(design, 10, 20, 10, variant.hollow ? "maxi" : "mini");
    placeGarrisonCurve(design);
    return design;
}

struct Case {
    Variant variant;
    MomentSumPath path;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const MomentSumPath path : pathsOfThisProcessor())
        for (const Variant& variant : variants) all.push_back({variant, path});
    return all;
}

class SideBySideSums : public ::testing::TestWithParam<Case> {};

TEST_P(SideBySideSums, TaperOfEveryLengthIsTheOneAtATimeTaper) {
    for (int16_t length = 1; length <= maxRodLength; ++length) {
        RodDesign design = variantRod(GetParam().variant, length);
        ASSERT_TRUE(taperIsPlain(design, GetParam().path)) << length << " cm";
    }
}

TEST_P(SideBySideSums, StressFromTheProfileOfEveryLengthIsTheOneAtATimeStress) {
    for (int16_t length = 1; length <= maxRodLength; ++length) {
        RodDesign design = variantRod(GetParam().variant, length);
        ProgressListener silent;
        computeTaper(design, silent);
        ASSERT_TRUE(stressIsPlain(design, GetParam().path)) << length << " cm";
    }
}

INSTANTIATE_TEST_SUITE_P(Rods, SideBySideSums, ::testing::ValuesIn(cases()), [](const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.variant.name) + (info.param.path == MomentSumPath::wide ? "Wide" : "X87");
});

TEST(MomentSumRange, ChecksTheLargestPossibleSumAgainstHalfTheFloatRange) {
    // 601 x 601 x 10 x 4 = 14448040, far inside; 601 x 601 x 1e32 x 10 is not.
    EXPECT_TRUE(momentSumsStayInFloatRange(600, 10, 4));
    EXPECT_TRUE(momentSumsStayInFloatRange(600, 10, -4));
    EXPECT_FALSE(momentSumsStayInFloatRange(600, 10, 1e32L));
    const long double half = FLT_MAX / 2.0L;
    EXPECT_TRUE(momentSumsStayInFloatRange(0, half, 1));
    EXPECT_FALSE(momentSumsStayInFloatRange(0, half * 1.0001L, 1));
    EXPECT_FALSE(momentSumsStayInFloatRange(600, 10, __builtin_nanl("")));
    EXPECT_FALSE(momentSumsStayInFloatRange(600, __builtin_infl(), 0));
}

// A rod with only the line on it, no cane weight, and an impact factor so
// large that its sums might leave the float range: they are made one at a time.
RodDesign weightlessRod(int16_t length, float impactFactor) {
    RodDesign design = typicalDesign(length);
    design.caneDensity = 0;
    design.varnishWeight = 0;
    design.impactFactor = impactFactor;
    placeGarrisonCurve(design);
    return design;
}

TEST(MomentSumRange, LargeLoadsGiveTheOneAtATimeTablesToo) {
    RodDesign design = weightlessRod(240, 1e33f);
    ASSERT_FALSE(momentSumsStayInFloatRange(240, 9.5L, design.impactFactor));

    const Plain taper = plainTaper(design);
    ProgressListener silent;
    CalculationTables work;
    computeTaper(design, silent, work);
    EXPECT_TRUE(sameBits(work.bendingMoments, taper.moments));
    EXPECT_TRUE(sameBits(design.taperProfile, taper.profile));

    // Diameters of 2e10 cm keep the stresses of these moments within 16 bits.
    recreateTable(design.taperProfile, 240);
    for (int i = 0; i <= 240; ++i) design.taperProfile[i] = 2e10f;
    const Plain stress = plainStressFromProfile(design);
    computeStressFromProfile(design, silent, work);
    EXPECT_TRUE(sameBits(work.bendingMoments, stress.moments));
    EXPECT_TRUE(sameBits(design.stressPerCm, stress.stress));
}

// 10 m of line at 0.01 g/cm on a weightless 20 cm rod: the moment at 14 cm has
// a first term of 14 x 10.01 g x the impact factor, beyond the float range,
// while the one at 13 cm stays inside it.
constexpr float overflowingFactor = 2.5e36f;

RodDesign rodOverflowingAt14() {
    RodDesign design = workedExampleDesign();
    design.rodLength = 20;
    design.caneDensity = 0;
    design.varnishWeight = 0;
    design.impactFactor = overflowingFactor;
    recreateTable(design.guideLoads, 20);
    recreateTable(design.stressCurve, 20);
    design.stressCurve[0] = 100;
    design.stressCurve[20] = 100;
    return design;
}

int runtimeErrorOf(auto calculation) {
    try {
        calculation();
    } catch (const RuntimeError& error) {
        return error.code();
    }
    return 0;
}

TEST(MomentSumRange, AFaultAtACentimetreComesBeforeASumLeavingTheRangeFurtherOn) {
    RodDesign design = rodOverflowingAt14();
    design.stressCurve[12] = 100;
    design.stressCurve[13] = -100;
    ProgressListener silent;
    CalculationTables work;
    EXPECT_EQ(runtimeErrorOf([&] { computeTaper(design, silent, work); }), 5);
    ASSERT_GT(14 * 10.01L * overflowingFactor, FLT_MAX);
    EXPECT_GT(work.bendingMoments[13], 0);
    EXPECT_EQ(work.bendingMoments[14], 0);

    design = rodOverflowingAt14();
    recreateTable(design.taperProfile, 20);
    for (int i = 0; i <= 20; ++i) design.taperProfile[i] = 1e11f;
    design.taperProfile[13] = 0;
    EXPECT_EQ(runtimeErrorOf([&] { computeStressFromProfile(design, silent, work); }), 11);
    EXPECT_GT(work.bendingMoments[13], 0);
    EXPECT_EQ(work.bendingMoments[14], 0);

    // Without the fault at 13 cm the sum at 14 cm is the fault, an overflow.
    design.taperProfile[13] = 1e11f;
    EXPECT_EQ(runtimeErrorOf([&] { computeStressFromProfile(design, silent, work); }), 6);
    EXPECT_EQ(work.bendingMoments[14], 0);
}

}  // namespace
}  // namespace kalmor::test
