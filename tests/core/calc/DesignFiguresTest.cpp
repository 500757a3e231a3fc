#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/DesignFigures.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/TaperComputation.h"
#include "core/errors/ProgramError.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

RodDesign computedDesign(int16_t length, float minWall, bool swell) {
    RodDesign design = typicalDesign(length);
    placeGarrisonCurve(design);
    design.minWall = minWall;
    design.maxWall = 2.5f;
    if (swell) giveSwell(design, 8, 25, 10, "maxi");
    ProgressListener quiet;
    computeTaper(design, quiet);
    return design;
}

// The blank's weight summed here from the printed taper table alone: a
// hexagon of area (sqrt 3 / 2) d^2 at the tip end of each centimetre, the
// varnish on the perimeter 2 sqrt 3 d at its middle, less a hexagonal bore whose
// wall grows from the minimum at the hollow start to the maximum at the butt;
// then the guides and the ferrule.
double weightFromTheTable(const RodDesign& d) {
    const double root3 = std::sqrt(3.0);
    const int length = d.rodLength;
    const int start = d.hollowStart;
    double grams = 0;
    for (int i = 1; i <= length; ++i) {
        const double tipEnd = d.taperProfile[i - 1], buttEnd = d.taperProfile[i];
        grams += root3 / 2 * tipEnd * tipEnd * d.caneDensity;
        grams += 2 * root3 * (tipEnd + buttEnd) / 2 * d.varnishWeight;
        if (d.minWall != 0 && start != 0 && i >= start) {
            const double wall = (d.minWall + (d.maxWall - d.minWall) * (i - start) / (length - start)) / 10;
            const double bore = buttEnd - 2 * wall;
            grams -= root3 / 2 * bore * bore * d.caneDensity;
        }
    }
    for (int i = 0; i <= length; ++i) grams += d.guideLoads[i];
    return grams + d.ferruleWeight;
}

TEST(DesignFigures, BlankWeightIsTheSumOfTheTaperTable) {
    for (const float minWall : {0.0f, 1.2f})
        for (const bool swell : {false, true}) {
            const RodDesign design = computedDesign(228, minWall, swell);
            const DesignFigures figures = designFigures(design);
            const double expected = weightFromTheTable(design);
            EXPECT_NEAR(static_cast<double>(figures.blankWeight), expected, 0.01) << minWall << " " << swell;
            EXPECT_NEAR(static_cast<double>(figures.blankWeightOunces), expected / 28.349523125, 0.0005);
            // A 7 ft 6 in rod of cane weighs some tens of grams.
            EXPECT_GT(expected, 40);
            EXPECT_LT(expected, 200);
        }
}

TEST(DesignFigures, TheBoreAndEveryGuideCountInTheWeight) {
    const RodDesign solid = computedDesign(228, 0, false);
    const RodDesign hollow = computedDesign(228, 1.2f, false);
    EXPECT_GT(hollow.hollowStart, 1);
    EXPECT_LT(blankWeight(hollow), blankWeight(solid) - 5);

    RodDesign moreGuides = solid;
    moreGuides.guideLoads[200] = 1.5f;
    moreGuides.ferruleWeight = solid.ferruleWeight + 2;
    EXPECT_NEAR(static_cast<double>(blankWeight(moreGuides) - blankWeight(solid)), 3.5, 1e-6);
    // A ferrule off the rod is not carried, as the load model does not carry it.
    moreGuides.ferrulePosition = 300;
    EXPECT_NEAR(static_cast<double>(blankWeight(moreGuides) - blankWeight(solid)), 1.5 - solid.ferruleWeight, 1e-5);
}

TEST(DesignFigures, FerruleSizeAtItsStation) {
    const RodDesign design = computedDesign(228, 0, false);
    const DesignFigures figures = designFigures(design);
    ASSERT_TRUE(figures.ferrule.has_value());
    EXPECT_EQ(figures.ferrule->position, 114);
    EXPECT_EQ(figures.ferrule->diameter, design.taperProfile[114]);
    const double inches = design.taperProfile[114] / 2.54;
    const int n = figures.ferrule->sixtyFourths;
    EXPECT_GE(n / 64.0, inches - 1e-7);
    EXPECT_LT((n - 1) / 64.0, inches);
}

TEST(DesignFigures, NoFerruleWithoutWeightOrOffTheRod) {
    struct Case {
        float weight;
        int16_t position;
        bool ferrule;
    };
    const Case cases[] = {{0, 114, false}, {9.5f, -3, false}, {9.5f, 229, false}, {9.5f, 400, false},
                          {9.5f, 0, true}, {9.5f, 228, true},  {0.1f, 114, true}};
    for (const Case& c : cases) {
        RodDesign design = computedDesign(228, 0, false);
        design.ferruleWeight = c.weight;
        design.ferrulePosition = c.position;
        const auto ferrule = designFigures(design).ferrule;
        EXPECT_EQ(ferrule.has_value(), c.ferrule) << c.weight << " g at " << c.position;
        if (ferrule) {
            EXPECT_EQ(ferrule->diameter, design.taperProfile[c.position]);
        }
    }
}

TEST(DesignFigures, LineOfTheTypicalRodIsAFourWeight) {
    const DesignFigures figures = designFigures(computedDesign(228, 0, false));
    EXPECT_NEAR(static_cast<double>(figures.lineGrains), 119.95, 0.01);
    EXPECT_EQ(figures.lineClass, 4);
}

TEST(DesignFigures, NeedAComputedProfile) {
    RodDesign design = typicalDesign(228);
    placeGarrisonCurve(design);
    try {
        designFigures(design);
        FAIL() << "figures of a rod without a taper";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.code(), program_error_code::profileLengthDiffers);
    }
}

}  // namespace
}  // namespace kalmor::test
