#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/errors/ProgramError.h"
#include "platform/RuntimeError.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/TaperComputation.h"
#include "tests/support/TypicalRod.h"
#include "tests/core/calc/RecordingProgress.h"

namespace kalmor::test {
namespace {

template <class T>
bool sameBits(const Table<T>& a, const Table<T>& b) {
    if (a.upperBound() != b.upperBound()) return false;
    for (int i = 0; i <= a.upperBound(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(T)) != 0) return false;
    return true;
}

RodDesign garrisonDesign(int16_t length = 200) {
    RodDesign design = typicalDesign(length);
    placeGarrisonCurve(design);
    return design;
}

TEST(Taper, ReportsStartFrameAndEveryCentimetreFromTheHollowStart) {
    RodDesign design = garrisonDesign();
    RecordingProgress progress;
    computeTaper(design, progress);
    EXPECT_EQ(progress.steps, (std::vector<std::string>{"start", "frame"}));
    std::vector<int> expected(200);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(progress.positions, expected);
    EXPECT_EQ(design.hollowStart, 1);
}

TEST(Taper, ProfileGrowsFromTheMinimumDiameterAtTheTip) {
    RodDesign design = garrisonDesign();
    RecordingProgress progress;
    computeTaper(design, progress);
    const FloatTable& profile = design.taperProfile;
    ASSERT_EQ(profile.upperBound(), 200);
    EXPECT_EQ(profile[0], static_cast<float>(static_cast<long double>(1.6f) / 10));
    for (int i = 1; i <= 200; ++i) EXPECT_GE(profile[i], profile[i - 1]) << i;
    EXPECT_GT(profile[200], 0.5f);
    EXPECT_LT(profile[200], 1.0f);
    EXPECT_EQ(design.stressPerCm.upperBound(), 200);
}

TEST(Taper, SameRunTwiceGivesIdenticalTables) {
    RodDesign first = garrisonDesign(240);
    giveSwell(first, 8, 25, 10, "maxi");
    first.minWall = 1.2f;
    RodDesign second = first;
    RecordingProgress progress;
    CalculationTables firstWork, secondWork;
    computeTaper(first, progress, firstWork);
    computeTaper(second, progress, secondWork);
    computeTaper(second, progress, secondWork);
    EXPECT_TRUE(sameBits(first.taperProfile, second.taperProfile));
    EXPECT_TRUE(sameBits(first.stressPerCm, second.stressPerCm));
    EXPECT_TRUE(sameBits(firstWork.bendingMoments, secondWork.bendingMoments));
    EXPECT_TRUE(sameBits(firstWork.segmentWeights, secondWork.segmentWeights));
    EXPECT_EQ(first.hollowStart, second.hollowStart);
}

TEST(Taper, SmallMomentsLeaveEveryDiameterAtTheMinimum) {
    RodDesign design = garrisonDesign(30);
    recreateTable(design.guideLoads, 30);
    design.lineLength = 0;
    design.lineWeight = 0;
    design.ferruleWeight = 0;
    design.caneDensity = 0;
    design.varnishWeight = 0;
    RecordingProgress progress;
    computeTaper(design, progress);
    for (int i = 0; i <= 30; ++i) EXPECT_EQ(design.taperProfile[i], design.taperProfile[0]) << i;
}

TEST(Taper, HollowRodStartsItsBoreAboveTwiceTheMinimumWall) {
    RodDesign solid = garrisonDesign();
    RodDesign hollow = solid;
    hollow.minWall = 2;
    RecordingProgress progress;
    CalculationTables work;
    computeTaper(hollow, progress, work);
    const int start = hollow.hollowStart;
    ASSERT_GT(start, 1);
    EXPECT_GT(hollow.taperProfile[start], 0.4f);
    EXPECT_LE(hollow.taperProfile[start - 1], 0.4L);
    EXPECT_EQ(progress.positions.front(), start);
    EXPECT_EQ(progress.positions.back(), 200);
    // The bore only lightens: the hollow rod is thinner towards the butt.
    computeTaper(solid, progress);
    for (int i = 0; i <= start; ++i) EXPECT_EQ(hollow.taperProfile[i], solid.taperProfile[i]) << i;
    EXPECT_LT(hollow.taperProfile[200], solid.taperProfile[200]);
    // At the start the wall is minWall: the weight is solid plus varnish less the bore.
    const SegmentWeight weight = segmentWeight(hollow, start);
    const float withVarnish = static_cast<float>(static_cast<float>(weight.solid) + weight.varnish);
    EXPECT_EQ(work.segmentWeights[start], static_cast<float>(withVarnish - weight.bore));
}

TEST(Taper, MinimumWallTooThickForTheRodMakesNoBore) {
    RodDesign design = garrisonDesign();
    design.minWall = 10;
    RecordingProgress progress;
    computeTaper(design, progress);
    EXPECT_EQ(design.hollowStart, 0);
    EXPECT_TRUE(progress.positions.empty());
}

TEST(Taper, SwellIsShapedOnTheFinishedTaper) {
    RodDesign plain = garrisonDesign();
    RodDesign swelled = plain;
    giveSwell(swelled, 10, 20, 10, "maxi");
    RecordingProgress progress;
    computeTaper(plain, progress);
    computeTaper(swelled, progress);
    for (int i = 0; i <= 160; ++i) EXPECT_EQ(swelled.taperProfile[i], plain.taperProfile[i]) << i;
    for (int i = 170; i <= 200; ++i) EXPECT_EQ(swelled.taperProfile[i], plain.taperProfile[200]) << i;
}

TEST(Taper, FittingsOutsideTheRodAreIgnored) {
    RodDesign reference = garrisonDesign();
    reference.ferruleWeight = 0;
    RodDesign outside = garrisonDesign();
    outside.ferrulePosition = 250;
    giveSwell(outside, 150, 40, 20, "mini");
    RecordingProgress progress;
    computeTaper(reference, progress);
    computeTaper(outside, progress);
    for (int i = 0; i <= 200; ++i) EXPECT_EQ(outside.taperProfile[i], reference.taperProfile[i]) << i;
}

int programErrorOf(RodDesign& design) {
    RecordingProgress progress;
    try {
        computeTaper(design, progress);
    } catch (const ProgramError& error) {
        EXPECT_TRUE(progress.steps.empty());
        return error.code();
    }
    return 0;
}

TEST(Taper, ChecksComeFirstAndChangeNothing) {
    RodDesign noLength = garrisonDesign();
    noLength.rodLength = 0;
    RodDesign otherLength = garrisonDesign();
    otherLength.rodLength = 180;
    RodDesign noTip = garrisonDesign();
    noTip.stressCurve[0] = 0;
    RodDesign noButt = garrisonDesign();
    noButt.stressCurve[200] = 0;
    RodDesign neither = garrisonDesign();
    neither.stressCurve[0] = 0;
    neither.stressCurve[200] = 0;
    const std::pair<RodDesign*, int> cases[] = {{&noLength, 1}, {&otherLength, 2}, {&noTip, 7}, {&noButt, 3}, {&neither, 7}};
    for (const auto& [design, code] : cases) {
        design->hollowStart = 5;
        EXPECT_EQ(programErrorOf(*design), code);
        EXPECT_EQ(design->taperProfile.upperBound(), 1);
        EXPECT_EQ(design->stressPerCm.upperBound(), 200);
        EXPECT_EQ(design->hollowStart, 5);
    }
}

int runtimeErrorOf(RodDesign& design) {
    RecordingProgress progress;
    try {
        computeTaper(design, progress);
    } catch (const RuntimeError& error) {
        return error.code();
    }
    return 0;
}

TEST(Taper, StressReachingZeroOrBelowIsARunTimeError) {
    RodDesign zero = garrisonDesign(4);
    zero.stressCurve.recreate(4);
    zero.stressCurve[0] = 100;
    zero.stressCurve[4] = -100;  // 100, 50, 0, ...: zero at 2
    EXPECT_EQ(runtimeErrorOf(zero), 11);
    EXPECT_EQ(zero.taperProfile.upperBound(), 4);

    RodDesign negative = garrisonDesign(3);
    negative.stressCurve.recreate(3);
    negative.stressCurve[0] = 100;
    negative.stressCurve[3] = -100;  // 100, 33, -33, -100
    EXPECT_EQ(runtimeErrorOf(negative), 5);
}

}  // namespace
}  // namespace kalmor::test
