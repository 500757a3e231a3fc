#include <gtest/gtest.h>

#include <map>

#include "core/calc/DesignConversion.h"
#include "core/calc/GarrisonCurve.h"
#include "core/errors/ProgramError.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

std::map<int, int16_t> pointsOf(const IntTable& curve) {
    std::map<int, int16_t> points;
    for (int p = 0; p <= curve.upperBound(); ++p)
        if (curve[p] != 0) points[p] = curve[p];
    return points;
}

IntTable curveOf(int length, const std::map<int, int16_t>& points) {
    IntTable curve(length);
    for (const auto& [p, v] : points) curve[p] = v;
    return curve;
}

struct PositionCase {
    int position, oldLength, newLength, expected;
};

TEST(Stretch, PositionsMoveInProportionToTheNearestCentimetreHalvesToEven) {
    const PositionCase cases[] = {
        {0, 213, 229, 0},  {213, 213, 229, 229}, {25, 213, 229, 27}, {14, 213, 229, 15}, {100, 213, 229, 108},
        {1, 4, 10, 2},     {3, 4, 10, 8},        {5, 10, 5, 2},      {7, 10, 5, 4},      {105, 210, 210, 105},
    };
    for (const PositionCase& c : cases)
        EXPECT_EQ(stretchedPosition(c.position, c.oldLength, c.newLength), c.expected)
            << c.position << " of " << c.oldLength << " on " << c.newLength;
}

TEST(Stretch, GarrisonPointsOfSevenFeetOnSevenAndAHalf) {
    const std::map<int, int16_t> old{{0, 861}, {14, 861}, {25, 830}, {50, 790}, {75, 746}, {100, 720},
                                     {125, 696}, {150, 674}, {175, 659}, {213, 646}};
    EXPECT_EQ(pointsOf(stretchedStressCurve(curveOf(213, old), 213, 229, false)),
              (std::map<int, int16_t>{{0, 861}, {15, 861}, {27, 830}, {54, 790}, {81, 746}, {108, 720},
                                      {134, 696}, {161, 674}, {188, 659}, {229, 646}}));
    EXPECT_EQ(pointsOf(stretchedStressCurve(curveOf(213, old), 213, 213, false)), old);
    EXPECT_EQ(stretchedStressCurve(curveOf(213, old), 213, 229, false).upperBound(), 229);
}

TEST(Stretch, PointsLandingTogetherKeepTheOneThatMovedLeastAndTheEnds) {
    // 10 cm to 5: 1 (0.5) lands on the tip, 3 (1.5) and 4 (2 exactly) on 2,
    // 8 (4 exactly) and 9 (4.5) on 4.
    const IntTable old = curveOf(10, {{0, 500}, {1, 501}, {3, 503}, {4, 504}, {8, 508}, {9, 509}, {10, 510}});
    EXPECT_EQ(pointsOf(stretchedStressCurve(old, 10, 5, false)),
              (std::map<int, int16_t>{{0, 500}, {2, 504}, {4, 508}, {5, 510}}));
    // 8 cm to 4: 3 and 5 land on 2 half a centimetre away each; the tip side wins.
    EXPECT_EQ(pointsOf(stretchedStressCurve(curveOf(8, {{0, 600}, {3, 603}, {5, 605}, {8, 608}}), 8, 4, false)),
              (std::map<int, int16_t>{{0, 600}, {2, 603}, {4, 608}}));
}

TEST(Stretch, KeptPositionsStayFromTheTipAndTheButtPointGoesToTheNewButt) {
    const IntTable old = curveOf(200, {{0, 861}, {14, 861}, {100, 720}, {180, 660}, {190, 655}, {200, 646}});
    EXPECT_EQ(pointsOf(stretchedStressCurve(old, 200, 230, true)),
              (std::map<int, int16_t>{{0, 861}, {14, 861}, {100, 720}, {180, 660}, {190, 655}, {230, 646}}));
    EXPECT_EQ(pointsOf(stretchedStressCurve(old, 200, 190, true)),
              (std::map<int, int16_t>{{0, 861}, {14, 861}, {100, 720}, {180, 660}, {190, 646}}));
}

RodDesign sevenFoot() {
    RodDesign design = typicalDesign(213);
    placeGarrisonCurve(design);
    design.guideLoads.recreate(213);
    design.guideLoads[0] = 0.4f;
    design.guideLoads[20] = 0.2f;
    design.guideLoads[21] = 0.25f;
    design.guideLoads[150] = 0.3f;
    design.ferrulePosition = 107;
    return design;
}

TEST(Conversion, NothingChangedIsTheSameDesign) {
    const RodDesign design = sevenFoot();
    for (const bool keep : {false, true}) {
        DesignChanges changes;
        changes.keepPositions = keep;
        changes.rodLength = 213;
        const RodDesign same = convertedDesign(design, changes);
        EXPECT_EQ(pointsOf(same.stressCurve), pointsOf(design.stressCurve));
        EXPECT_EQ(same.stressCurve.upperBound(), 213);
        EXPECT_EQ(same.guideLoads.upperBound(), 213);
        for (int p = 0; p <= 213; ++p) EXPECT_EQ(same.guideLoads[p], design.guideLoads[p]) << p;
        EXPECT_EQ(same.ferrulePosition, design.ferrulePosition);
        EXPECT_EQ(same.lineWeight, design.lineWeight);
        EXPECT_EQ(same.lineLength, design.lineLength);
    }
}

TEST(Conversion, GuidesAndFerruleMoveInProportionUnlessTheFerruleIsGiven) {
    DesignChanges changes;
    changes.rodLength = 229;
    changes.lineWeight = 0.0099f;
    changes.lineLength = 1000;
    const RodDesign longer = convertedDesign(sevenFoot(), changes);
    EXPECT_EQ(longer.rodLength, 229);
    EXPECT_EQ(longer.ferrulePosition, 115);  // 107 x 229 / 213 = 115.04
    EXPECT_EQ(longer.lineWeight, 0.0099f);
    EXPECT_EQ(longer.lineLength, 1000);
    std::map<int, float> guides;
    for (int p = 0; p <= 229; ++p)
        if (longer.guideLoads[p] != 0) guides[p] = longer.guideLoads[p];
    EXPECT_EQ(guides, (std::map<int, float>{{0, 0.4f}, {22, 0.2f}, {23, 0.25f}, {161, 0.3f}}));
    EXPECT_EQ(longer.caneDensity, 1.15f);
    EXPECT_EQ(longer.rodName, "Essai");

    changes.rodLength = 106;
    changes.ferrulePosition = 60;
    const RodDesign shorter = convertedDesign(sevenFoot(), changes);
    EXPECT_EQ(shorter.ferrulePosition, 60);
    // 20 and 21 (9.95 and 10.45) land together on 10: one guide of both weights.
    EXPECT_EQ(shorter.guideLoads[10], 0.45f);
    EXPECT_EQ(shorter.guideLoads[11], 0.0f);
    EXPECT_EQ(shorter.guideLoads[75], 0.3f);
}

TEST(Conversion, AnIncompleteCurveOrNoLengthIsRefused) {
    struct Refusal {
        void (*spoil)(RodDesign&);
        int16_t newLength;
        int16_t error;
    };
    const Refusal refusals[] = {
        {[](RodDesign& d) { d.stressCurve[213] = 0; }, 229, program_error_code::noButtStress},
        {[](RodDesign& d) { d.stressCurve[0] = 0; }, 229, program_error_code::noTipStress},
        {[](RodDesign& d) { d.stressCurve.recreate(220); }, 229, program_error_code::stressLengthDiffers},
        {[](RodDesign& d) { d.rodLength = 0; }, 229, program_error_code::noRodLength},
        {[](RodDesign&) {}, 0, program_error_code::noRodLength},
    };
    for (const Refusal& r : refusals) {
        RodDesign design = sevenFoot();
        r.spoil(design);
        DesignChanges changes;
        changes.rodLength = r.newLength;
        try {
            convertedDesign(design, changes);
            ADD_FAILURE() << "converted, expected error " << r.error;
        } catch (const ProgramError& error) {
            EXPECT_EQ(error.code(), r.error);
        }
    }
}

}  // namespace
}  // namespace kalmor::test
