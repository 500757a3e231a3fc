#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/RuntimeError.h"
#include "core/errors/ProgramError.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/TaperComputation.h"
#include "tests/support/TypicalRod.h"
#include "tests/core/calc/RecordingProgress.h"

namespace kalmor::test {
namespace {

// The taper of the Garrison curve, with a swell of the given mode (none for nullptr).
RodDesign taperedFromGarrison(int16_t length, const char* swellMode = nullptr) {
    RodDesign design = typicalDesign(length);
    if (swellMode) giveSwell(design, 10, 20, 10, swellMode);
    placeGarrisonCurve(design);
    ProgressListener silent;
    computeTaper(design, silent);
    return design;
}

std::vector<int> pointPositions(const IntTable& curve) {
    std::vector<int> positions;
    for (int i = 0; i <= curve.upperBound(); ++i)
        if (curve[i] != 0) positions.push_back(i);
    return positions;
}

TEST(StressFromProfile, GarrisonTaperGivesTheGarrisonPointsBack) {
    for (const char* mode : {static_cast<const char*>(nullptr), "mini", "maxi"}) {
        RodDesign design = taperedFromGarrison(200, mode);
        const IntTable garrison = design.stressCurve;
        const FloatTable taper = design.taperProfile;
        RecordingProgress progress;
        computeStressFromProfile(design, progress);
        for (int i = 25; i <= 200; i += 25)
            EXPECT_LE(std::abs(design.stressCurve[i] - garrison[i]), 1) << (mode ? mode : "no swell") << " at " << i;
        for (int i = 0; i <= 200; ++i)
            EXPECT_NEAR(design.taperProfile[i], taper[i], 1e-6 * taper[i]) << (mode ? mode : "no swell") << " at " << i;
        EXPECT_EQ(design.stressPerCm[0], 0);
        EXPECT_EQ(design.hollowStart, 1);
        std::vector<int> every(201);
        for (int i = 0; i <= 200; ++i) every[i] = i;
        EXPECT_EQ(progress.positions, every);
        EXPECT_EQ(progress.steps, (std::vector<std::string>{"start", "frame"}));
    }
}

TEST(StressFromProfile, SameRunTwiceGivesIdenticalTables) {
    RodDesign first = taperedFromGarrison(228, "mini");
    first.minWall = 1.5f;
    RodDesign second = first;
    RecordingProgress progress;
    computeStressFromProfile(first, progress);
    computeStressFromProfile(second, progress);
    for (int i = 0; i <= 228; ++i) {
        EXPECT_EQ(first.stressPerCm[i], second.stressPerCm[i]) << i;
        EXPECT_EQ(first.stressCurve[i], second.stressCurve[i]) << i;
        EXPECT_EQ(std::memcmp(&first.taperProfile[i], &second.taperProfile[i], sizeof(float)), 0) << i;
    }
    EXPECT_EQ(first.hollowStart, second.hollowStart);
}

TEST(StressFromProfile, PointsEveryQuarterMetreAndAtTheButt) {
    struct Case {
        int16_t length;
        std::vector<int> positions;
    };
    const Case cases[] = {{230, {0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 230}},
                          {200, {0, 25, 50, 75, 100, 125, 150, 175, 200}}};
    for (const Case& c : cases) {
        RodDesign design = taperedFromGarrison(c.length);
        RecordingProgress progress;
        computeStressFromProfile(design, progress);
        ASSERT_EQ(design.stressCurve.upperBound(), c.length);
        EXPECT_EQ(pointPositions(design.stressCurve), c.positions) << c.length;
        for (int i = 25; i <= c.length; i += 25) EXPECT_EQ(design.stressCurve[i], design.stressPerCm[i]);
        EXPECT_EQ(design.stressCurve[c.length], design.stressPerCm[c.length]);
        EXPECT_EQ(design.stressCurve[0], 2 * design.stressPerCm[7] - design.stressPerCm[14]);
    }
}

RodDesign withStresses(int16_t length) {
    RodDesign design;
    design.rodLength = length;
    recreateTable(design.stressPerCm, length);
    for (int i = 0; i <= length; ++i) design.stressPerCm[i] = static_cast<int16_t>(900 - i);
    design.stressPerCm[0] = 0;
    return design;
}

TEST(StressFromProfile, TipIsExtrapolatedFromSevenAndFourteenCentimetres) {
    RodDesign design = withStresses(30);
    design.stressPerCm[7] = 850;
    design.stressPerCm[14] = 840;
    placeStressPoints(design);
    EXPECT_EQ(design.stressCurve[0], 860);
    EXPECT_EQ(design.stressCurve[25], 875);
    EXPECT_EQ(design.stressCurve[30], 870);
}

TEST(StressFromProfile, RodShorterThanFourteenCentimetresTakesTheFirstStress) {
    RodDesign design = withStresses(13);
    placeStressPoints(design);
    EXPECT_EQ(design.stressCurve[0], 899);
    EXPECT_EQ(design.stressCurve[13], 887);
    EXPECT_EQ(pointPositions(design.stressCurve), (std::vector<int>{0, 13}));
}

TEST(StressFromProfile, TipExtrapolationBeyondSixteenBitsOverflows) {
    RodDesign design = withStresses(20);
    design.stressPerCm[7] = 20000;
    design.stressPerCm[14] = 100;
    try {
        placeStressPoints(design);
        FAIL() << "no overflow";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), 6);
    }
}

TEST(StressFromProfile, NoSwellLeavesTheProfileUntouched) {
    RodDesign design = typicalDesign(150);
    recreateTable(design.taperProfile, 150);
    for (int i = 0; i <= 150; ++i) design.taperProfile[i] = static_cast<float>(0.15L + i * 0.004L + (i % 7) * 0.001L);
    const FloatTable before = design.taperProfile;
    RecordingProgress progress;
    computeStressFromProfile(design, progress);
    for (int i = 0; i <= 150; ++i) EXPECT_EQ(design.taperProfile[i], before[i]) << i;
}

TEST(StressFromProfile, HollowStartAtTheButtIsSound) {
    RodDesign design = typicalDesign(40);
    recreateTable(design.taperProfile, 40);
    for (int i = 0; i <= 40; ++i) design.taperProfile[i] = 0.3f;
    design.taperProfile[40] = 0.5f;
    design.minWall = 2;
    design.maxWall = 3;
    RecordingProgress progress;
    computeStressFromProfile(design, progress);
    EXPECT_EQ(design.hollowStart, 40);
    EXPECT_GT(design.stressPerCm[40], 0);
}

int programErrorOf(RodDesign& design) {
    RecordingProgress progress;
    try {
        computeStressFromProfile(design, progress);
    } catch (const ProgramError& error) {
        EXPECT_TRUE(progress.steps.empty());
        return error.code();
    }
    return 0;
}

TEST(StressFromProfile, ChecksComeFirstAndChangeNothing) {
    RodDesign noLength = taperedFromGarrison(100);
    noLength.rodLength = 0;
    RodDesign otherLength = taperedFromGarrison(100);
    otherLength.rodLength = 120;
    RodDesign noTip = taperedFromGarrison(100);
    noTip.taperProfile[0] = 0;
    RodDesign noButt = taperedFromGarrison(100);
    noButt.taperProfile[100] = 0;
    const std::pair<RodDesign*, int> cases[] = {{&noLength, 1}, {&otherLength, 4}, {&noTip, 5}, {&noButt, 6}};
    for (const auto& [design, code] : cases) {
        const IntTable curve = design->stressCurve;
        EXPECT_EQ(programErrorOf(*design), code);
        EXPECT_EQ(pointPositions(design->stressCurve), pointPositions(curve));
    }
}

int runtimeErrorOf(RodDesign& design) {
    RecordingProgress progress;
    try {
        computeStressFromProfile(design, progress);
    } catch (const RuntimeError& error) {
        return error.code();
    }
    return 0;
}

TEST(StressFromProfile, ZeroDiameterInsideTheRodDividesByZero) {
    RodDesign design = taperedFromGarrison(100);
    design.taperProfile[50] = 0;
    const IntTable curve = design.stressCurve;
    EXPECT_EQ(runtimeErrorOf(design), 11);
    EXPECT_EQ(pointPositions(design.stressCurve), pointPositions(curve));
}

TEST(StressFromProfile, ProfileFarTooThinOverflows) {
    RodDesign design = taperedFromGarrison(100);
    design.taperProfile[80] = 0.001f;
    EXPECT_EQ(runtimeErrorOf(design), 6);
}

}  // namespace
}  // namespace kalmor::test
