// The measures of a computed design: what each one means checked on the
// design's own bent shapes, masses summed again here, and the hollowed
// profile's stiffness against the solid one's.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/DesignMeasures.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/HollowAtEqualStiffness.h"
#include "core/calc/LoadModel.h"
#include "core/calc/TaperComputation.h"
#include "core/deflection/DeflectionSolver.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

RodDesign gripDesign(float minWall = 0) {
    RodDesign design = typicalDesign();
    design.handleLength = 25;
    design.reelSeatLength = 10;
    design.minWall = minWall;
    placeGarrisonCurve(design);
    ProgressListener quiet;
    computeTaper(design, quiet);
    return design;
}

TEST(DesignMeasures, TheStaticDeflectionLoadDropsTheTipAThirdOfTheWholeRod) {
    const RodDesign design = gripDesign();
    const DesignMeasures m = designMeasures(design, {});
    ASSERT_TRUE(m.commonCents.has_value()) << m.noCommonCents;
    const measures::CommonCents& cc = *m.commonCents;
    deflection::DeflectionSolver solver(deflectionInputOf(design, {}));
    const deflection::BentShape bent = solver.solve(cc.sdlGrams);
    EXPECT_NEAR(bent.tipDrop, 228.0 / 3, 1e-5);
    EXPECT_EQ(cc.actionAngle, bent.tipAngle);
    EXPECT_EQ(cc.sdlCents, static_cast<int>(std::ceil(cc.sdlGrams / 2.5)));
    EXPECT_GT(cc.sdlGrams, solver.thirdLoad()) << "a third of 228 cm is further down than a third of the 193 free";
    ASSERT_TRUE(cc.powerReservoir.has_value());
    EXPECT_GT(*cc.powerReservoir, cc.ern);
    ASSERT_TRUE(cc.tipPower.has_value());
    EXPECT_GT(cc.tipPowerOverhang, 0);
    EXPECT_EQ(commonCentsOf(design, {}).sdlGrams, cc.sdlGrams);
}

TEST(DesignMeasures, TheMassIsTheCaneVarnishAndFittingsSummedAgain) {
    const RodDesign design = gripDesign();
    const DesignMeasures m = designMeasures(design, {});
    // Midpoint sums on 1/64 cm of the hexagon's cane and varnish, six sides of d / sqrt 3.
    double mass = 0, moment = 0, swing = 0;
    for (int cm = 0; cm < 228; ++cm)
        for (int k = 0; k < 64; ++k) {
            const double t = (k + 0.5) / 64, s = cm + t;
            const double d = design.taperProfile[cm] + (design.taperProfile[cm + 1] - design.taperProfile[cm]) * t;
            const double side = d / std::sqrt(3.0);
            const double grams = (design.caneDensity * 3 * std::sqrt(3.0) / 2 * side * side + design.varnishWeight * 6 * side) / 64;
            mass += grams;
            moment += grams * (228 - s);
            swing += grams * (228 - s) * (228 - s);
        }
    for (int i = 0; i <= 228; ++i) {
        const double grams = design.guideLoads[i] + (i == design.ferrulePosition ? design.ferruleWeight : 0);
        mass += grams;
        moment += grams * (228 - i);
        swing += grams * (228 - i) * (228 - i);
    }
    EXPECT_NEAR(m.mass.massGrams, mass, 1e-5 * mass);
    EXPECT_NEAR(m.mass.balanceFromButt, moment / mass, 1e-4);
    EXPECT_NEAR(m.mass.swingWeight, swing, 1e-5 * swing);
}

TEST(DesignMeasures, TheBlankVibratesFasterThanTheFinishedRod) {
    const DesignMeasures m = designMeasures(gripDesign(), {});
    EXPECT_GT(m.modes.bare.first, m.modes.finished.first);
    EXPECT_GT(m.modes.finished.first, m.modes.withTipMass.first);
    EXPECT_GT(m.modes.finished.second, m.modes.finished.first);
    MeasureSettings heavier;
    heavier.tipMass = 20;
    EXPECT_LT(designMeasures(gripDesign(), heavier).modes.withTipMass.first, m.modes.withTipMass.first);
}

TEST(DesignMeasures, NoCommonCentsWhenTheGripLeavesLessThanAThird) {
    RodDesign design = gripDesign();
    design.handleLength = 150;
    const DesignMeasures m = designMeasures(design, {});
    EXPECT_FALSE(m.commonCents.has_value());
    EXPECT_EQ(m.noCommonCents, "la longueur libre est plus courte que le tiers de la canne");
    EXPECT_GT(m.modes.finished.first, 0) << "the modes are still there";
}

TEST(DesignMeasures, AHollowedDesignKeepsTheStiffnessOfTheSolidOne) {
    const RodDesign solid = gripDesign();
    const HollowedProfile hollowed = hollowAtEqualStiffness(solid, 1.2f, 1.6f);
    ASSERT_GT(hollowed.hollowStart, 0);
    RodDesign hollow = solid;
    hollow.minWall = 1.2f;
    hollow.maxWall = 1.6f;
    hollow.hollowStart = hollowed.hollowStart;
    for (int i = 0; i <= 228; ++i) {
        const double d0 = solid.taperProfile[i], d1 = hollowed.profile[i];
        if (i < hollowed.hollowStart || d0 <= 2 * wallThickness(hollow, i)) {
            EXPECT_EQ(d1, d0) << i;
            continue;
        }
        const double t = wallThickness(hollow, i);
        EXPECT_GE(d1, d0) << i;
        EXPECT_NEAR(std::pow(d1, 4) - std::pow(d1 - 2 * t, 4), std::pow(d0, 4), 3e-7 * std::pow(d0, 4)) << i;
    }
    // Weightless, the two rods bend alike under a tip load.
    hollow.taperProfile = hollowed.profile;
    DeflectionSettings bare;
    bare.selfWeight = false;
    const double solidDrop = deflection::DeflectionSolver(deflectionInputOf(solid, bare)).solve(50).tipDrop;
    const double hollowDrop = deflection::DeflectionSolver(deflectionInputOf(hollow, bare)).solve(50).tipDrop;
    EXPECT_NEAR(hollowDrop, solidDrop, 1e-5 * solidDrop);
}

}  // namespace
}  // namespace kalmor::test
