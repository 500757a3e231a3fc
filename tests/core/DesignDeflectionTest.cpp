// A design turned into the input of the deflection: its profile, bore, weights
// and fittings as the load model has them.
#include <gtest/gtest.h>

#include <numeric>

#include "core/calc/DesignDeflection.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/TaperComputation.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

RodDesign computedDesign(float minWall = 0) {
    RodDesign design = typicalDesign();
    design.minWall = minWall;
    placeGarrisonCurve(design);
    ProgressListener quiet;
    computeTaper(design, quiet);
    return design;
}

TEST(DesignDeflection, TheRodIsHeldAtTheTopOfTheGripOrAtTheButt) {
    RodDesign design = typicalDesign(228);
    EXPECT_EQ(topOfGrip(design), 228);
    design.reelSeatLength = 10;
    EXPECT_EQ(topOfGrip(design), 228) << "no handle: held at the butt";
    design.handleLength = 20;
    EXPECT_EQ(topOfGrip(design), 198);
    EXPECT_EQ(deflectionInputOf(computedDesign(), {}).clamp, 228);
    DeflectionSettings settings;
    settings.clamp = 150.5;
    EXPECT_EQ(deflectionInputOf(computedDesign(), settings).clamp, 150.5);
}

TEST(DesignDeflection, TheRodIsTheDesignsProfileCaneAndVarnish) {
    const RodDesign design = computedDesign();
    const deflection::DeflectionInput input = deflectionInputOf(design, {});
    ASSERT_EQ(input.rod.profile.size(), 229u);
    for (int i = 0; i <= 228; ++i) {
        EXPECT_EQ(input.rod.profile[i].position, i);
        EXPECT_EQ(input.rod.profile[i].diameter, design.taperProfile[i]);
    }
    EXPECT_EQ(input.rod.caneDensity, design.caneDensity);
    EXPECT_EQ(input.rod.varnishWeight, design.varnishWeight);
}

TEST(DesignDeflection, TheGuidesAndTheFerruleWithoutTheLine) {
    const RodDesign design = computedDesign();
    const deflection::DeflectionInput input = deflectionInputOf(design, {});
    double guides = 0;
    for (int i = 0; i <= 228; ++i) guides += design.guideLoads[i];
    const double total = std::accumulate(input.rod.pointLoads.begin(), input.rod.pointLoads.end(), 0.0,
                                         [](double sum, const deflection::PointLoad& load) { return sum + load.grams; });
    EXPECT_NEAR(total, guides + design.ferruleWeight, 1e-5);
    bool ferrule = false;
    for (const deflection::PointLoad& load : input.rod.pointLoads) {
        EXPECT_GT(load.position, 0) << "no line at the tip";
        if (load.position == design.ferrulePosition) {
            EXPECT_FLOAT_EQ(load.grams, design.ferruleWeight + design.guideLoads[design.ferrulePosition]);
            ferrule = true;
        }
    }
    EXPECT_TRUE(ferrule);
}

TEST(DesignDeflection, TheBoreOfAHollowRodInCentimetres) {
    const RodDesign hollow = computedDesign(1.2f);
    ASSERT_NE(hollow.hollowStart, 0);
    const deflection::DeflectionInput input = deflectionInputOf(hollow, {});
    EXPECT_EQ(input.rod.bore.start, hollow.hollowStart);
    EXPECT_NEAR(input.rod.bore.minWall, 0.12, 1e-7);
    EXPECT_NEAR(input.rod.bore.maxWall, 0.16, 1e-7);
    EXPECT_EQ(deflectionInputOf(computedDesign(0), {}).rod.bore.start, 0) << "no wall, no bore";
}

TEST(DesignDeflection, WithoutSelfWeightOnlyTheRodItself) {
    DeflectionSettings settings;
    settings.modulus = 300000;
    settings.selfWeight = false;
    const deflection::DeflectionInput input = deflectionInputOf(computedDesign(), settings);
    EXPECT_EQ(input.rod.caneDensity, 0);
    EXPECT_EQ(input.rod.varnishWeight, 0);
    EXPECT_TRUE(input.rod.pointLoads.empty());
    EXPECT_EQ(input.modulus, 300000);
    EXPECT_EQ(input.rod.profile.size(), 229u);
}

TEST(DesignDeflection, OnePsiIsAPoundOnASquareInch) {
    EXPECT_NEAR(6.4e6 * kilogramsPerSquareCentimetrePerPsi, 449964.5, 0.1);
    EXPECT_NEAR(tonkinCaneModulus / kilogramsPerSquareCentimetrePerPsi, 6.4e6, 0.01e6);
}

}  // namespace
}  // namespace kalmor::test
