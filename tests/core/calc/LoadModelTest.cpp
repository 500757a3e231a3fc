#include <gtest/gtest.h>

#include <cmath>

#include "platform/RuntimeError.h"
#include "core/calc/LoadModel.h"

namespace kalmor::test {
namespace {

int runtimeErrorOf(auto&& body) {
    try {
        body();
    } catch (const RuntimeError& error) {
        return error.code();
    }
    return 0;
}

RodDesign rodWithLine(int16_t length) {
    RodDesign design;
    design.rodLength = length;
    design.lineWeight = 0.01f;
    recreateTable(design.guideLoads, length);
    return design;
}

TEST(PointLoads, FerruleAtTheTipReplacesTheCarriedLine) {
    RodDesign design = rodWithLine(10);
    design.lineLength = 1000;
    design.ferrulePosition = 0;
    design.ferruleWeight = 7.5f;
    design.guideLoads[0] = 0.25f;
    FloatTable loads;
    buildPointLoads(design, loads);
    EXPECT_EQ(loads[0], static_cast<float>((7.5L + 0.25L) + static_cast<long double>(0.01f)));
    EXPECT_EQ(loads[5], 0.01f);
}

// The case the command line warns of: the tip's load is the ferrule's, not the line's.
TEST(PointLoads, TheFerruleReplacesTheCastLineOnlyAtZeroAndWhenALineIsCast) {
    struct Case {
        int16_t position;
        int16_t lineLength;
        float ferruleWeight;
        bool replaces;
    };
    for (const Case& c : {Case{0, 1000, 7.5f, true}, Case{0, 1000, 0, true}, Case{0, 0, 7.5f, false},
                          Case{1, 1000, 7.5f, false}, Case{10, 1000, 7.5f, false}}) {
        RodDesign design = rodWithLine(10);
        design.lineLength = c.lineLength;
        design.ferrulePosition = c.position;
        design.ferruleWeight = c.ferruleWeight;
        EXPECT_EQ(ferruleReplacesCastLine(design), c.replaces) << c.position << " " << c.lineLength;
    }
    RodDesign design = rodWithLine(10);
    design.lineLength = 900;
    EXPECT_EQ(castLineWeight(design), static_cast<float>(900 * static_cast<long double>(0.01f)));
}

TEST(PointLoads, WithoutCastLineOrGuidesEveryEntryIsOneCentimetreOfLine) {
    RodDesign design = rodWithLine(50);
    design.ferrulePosition = 25;
    FloatTable loads;
    buildPointLoads(design, loads);
    ASSERT_EQ(loads.upperBound(), 50);
    for (int i = 0; i <= 50; ++i) EXPECT_EQ(loads[i], 0.01f) << i;
}

TEST(PointLoads, GuidesAndFerruleAreAddedWhereTheyStand) {
    RodDesign design = rodWithLine(20);
    design.lineLength = 500;
    design.ferrulePosition = 12;
    design.ferruleWeight = 3;
    design.guideLoads[12] = 0.5f;
    design.guideLoads[20] = 0.2f;
    FloatTable loads;
    buildPointLoads(design, loads);
    EXPECT_EQ(loads[0], static_cast<float>(static_cast<float>(500 * static_cast<long double>(0.01f)) + 0.01L * 0 +
                                           static_cast<long double>(0.01f)));
    EXPECT_EQ(loads[12], static_cast<float>(3.5L + static_cast<long double>(0.01f)));
    EXPECT_EQ(loads[20], static_cast<float>(static_cast<long double>(0.2f) + static_cast<long double>(0.01f)));
}

TEST(PointLoads, FerruleOutsideTheRodOrShortGuideTableIsIgnored) {
    for (const int16_t position : {int16_t{-1}, int16_t{11}, int16_t{3000}}) {
        RodDesign design = rodWithLine(10);
        recreateTable(design.guideLoads, 1);
        design.ferrulePosition = position;
        design.ferruleWeight = 9;
        FloatTable loads;
        buildPointLoads(design, loads);
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(loads[i], 0.01f) << position << " at " << i;
    }
}

TEST(Moment, SumIsStoredAsAFloatAfterEachAddition) {
    FloatTable moments(2);
    // 1 + 5e-8 + 5e-8 stays 1 when stored at each step; summed at once it would not.
    const long double terms[] = {1.0L, 5e-8L, 5e-8L};
    accumulateMoment(moments, 2, [&](int j) { return terms[j]; });
    EXPECT_EQ(moments[2], 1.0f);
    EXPECT_NE(static_cast<float>(terms[0] + terms[1] + terms[2]), 1.0f);
}

TEST(SectionRelation, ExponentIsTheFloatNearestToOneThird) {
    // 1000 to the power 0.3333333432674408 is 10.000000686, one float above 10;
    // with an exact third it would be 10.
    EXPECT_EQ(diameterFromStress(120000, 1), std::nextafter(10.0f, 11.0f));
    EXPECT_EQ(diameterFromStress(0, 500), 0.0f);
}

TEST(SectionRelation, StressIsRoundedHalvesToEven) {
    EXPECT_EQ(stressFromDiameter(300, 1), 2);  // 2.5
    EXPECT_EQ(stressFromDiameter(420, 1), 4);  // 3.5
    EXPECT_EQ(stressFromDiameter(0, 0.3f), 0);
    EXPECT_EQ(stressFromDiameter(12000, -1), -100);
}

TEST(SectionRelation, ArithmeticFaultsAreRunTimeErrors) {
    EXPECT_EQ(runtimeErrorOf([] { diameterFromStress(40, 0); }), 11);
    EXPECT_EQ(runtimeErrorOf([] { diameterFromStress(0, 0); }), 11);
    EXPECT_EQ(runtimeErrorOf([] { diameterFromStress(40, -33); }), 5);
    EXPECT_EQ(runtimeErrorOf([] { diameterFromStress(-40, 100); }), 5);
    EXPECT_EQ(runtimeErrorOf([] { stressFromDiameter(40, 0); }), 11);
    EXPECT_EQ(runtimeErrorOf([] { stressFromDiameter(1e6L, 0.01f); }), 6);
    EXPECT_EQ(runtimeErrorOf([] { stressFromDiameter(-1e6L, 0.01f); }), 6);
}

RodDesign rodWithProfile(std::initializer_list<float> diameters) {
    RodDesign design;
    design.rodLength = static_cast<int16_t>(diameters.size() - 1);
    recreateTable(design.taperProfile, design.rodLength);
    int i = 0;
    for (const float d : diameters) design.taperProfile[i++] = d;
    design.caneDensity = 1.15f;
    design.varnishWeight = 0.08f;
    return design;
}

TEST(HollowStart, FirstCentimetreThickerThanTwiceTheMinimumWall) {
    // The float just below 0.4 is not above 0.4; the float 0.4f is (0.40000000596).
    RodDesign design = rodWithProfile({0.5f, 0.3f, std::nextafter(0.4f, 0.0f), 0.4f, 0.45f});
    design.minWall = 2;
    for (int i = 0; i <= 4; ++i) updateHollowStart(design, i);
    // 0.5 at the tip leaves the start at 0.
    EXPECT_EQ(design.hollowStart, 3);
}

TEST(HollowStart, NoMinimumWallStartsAtTheFirstPositiveDiameter) {
    RodDesign design = rodWithProfile({0.1f, 0.12f, 0.13f});
    for (int i = 0; i <= 2; ++i) updateHollowStart(design, i);
    EXPECT_EQ(design.hollowStart, 1);
}

TEST(SegmentWeights, SolidVarnishAndBoreOfOneCentimetre) {
    RodDesign design = rodWithProfile({0.2f, 0.3f, 0.5f, 0.6f, 0.7f});
    design.minWall = 1;
    design.maxWall = 2;
    design.hollowStart = 2;
    const long double root3 = sqrtl(3.0L);
    const SegmentWeight weight = segmentWeight(design, 3);
    EXPECT_EQ(weight.solid, powl(static_cast<long double>(0.5f), 2) * root3 * static_cast<long double>(1.15f) / 2);
    EXPECT_EQ(weight.varnish,
              (static_cast<long double>(0.5f) + static_cast<long double>(0.6f)) * root3 * static_cast<long double>(0.08f));
    // The wall is 0.1 cm at the hollow start, 0.2 cm at the butt: 0.15 at 3. The
    // wall, the inner diameter and the bore weight are each stored as a float.
    const float wall = static_cast<float>(1 / 10.0L + 1 * (2.0L - 1.0L) / (2 * 10.0L));
    const float inner = static_cast<float>(static_cast<long double>(0.6f) - 2 * static_cast<long double>(wall));
    EXPECT_EQ(weight.bore, static_cast<float>(powl(inner, 2) * root3 * static_cast<long double>(1.15f) / 2));
    EXPECT_NE(weight.bore, static_cast<float>(powl(static_cast<long double>(0.6f) - 2 * 0.15L, 2) * root3 *
                                              static_cast<long double>(1.15f) / 2));
}

TEST(SegmentWeights, NoBoreWithoutHollowStartOrMinimumWall) {
    RodDesign design = rodWithProfile({0.2f, 0.3f, 0.5f});
    design.hollowStart = 1;
    EXPECT_EQ(segmentWeight(design, 2).bore, 0);
    design.minWall = 1;
    design.hollowStart = 0;
    EXPECT_EQ(segmentWeight(design, 2).bore, 0);
}

TEST(SegmentWeights, HollowStartAtTheButtUsesTheMinimumWall) {
    RodDesign design = rodWithProfile({0.2f, 0.3f, 0.5f});
    design.minWall = 1;
    design.maxWall = 3;
    design.hollowStart = 2;
    const float wall = static_cast<float>(1 / 10.0L);
    const float inner = static_cast<float>(static_cast<long double>(0.5f) - 2 * static_cast<long double>(wall));
    EXPECT_EQ(segmentWeight(design, 2).bore,
              static_cast<float>(powl(inner, 2) * sqrtl(3.0L) * static_cast<long double>(1.15f) / 2));
}

TEST(SegmentWeights, NegativeInnerDiameterStillLightens) {
    RodDesign design = rodWithProfile({0.2f, 0.3f, 0.1f});
    design.minWall = 1;
    design.maxWall = 1;
    design.hollowStart = 1;
    EXPECT_GT(segmentWeight(design, 2).bore, 0);
}

}  // namespace
}  // namespace kalmor::test
