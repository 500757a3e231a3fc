// The family a match searches: the design's own points multiplied by a
// polynomial of x/L, each rounded to a whole kg/cm2; nothing else changes.
#include <gtest/gtest.h>

#include <cmath>

#include "bench/match/MatchRefused.h"
#include "bench/match/StressFactor.h"
#include "core/calc/GarrisonCurve.h"
#include "core/design/StressPoints.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::bench {
namespace {

TEST(StressPointValue, RoundsHalvesToEvenAndKeepsToTheStressesOfACurve) {
    struct Case {
        long double stress;
        std::optional<int16_t> point;
    };
    const Case cases[] = {
        {861, 861},         {861.5L, 862},      {862.5L, 862},  {1.5L, 2},
        {0.5L, std::nullopt}, {0.49L, std::nullopt}, {0, std::nullopt}, {-3, std::nullopt},
        {32767.4L, 32767},  {32767.5L, std::nullopt}, {1e30L, std::nullopt},
        {std::nanl(""), std::nullopt}, {HUGE_VALL, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(stressPointValue(c.stress), c.point) << static_cast<double>(c.stress);
}

TEST(StressFactor, IsThePolynomialOfTheFractionOfTheLength) {
    const StressFactor factor{{1.2, -0.3, 0.5}};
    for (const double t : {0.0, 0.25, 0.5, 1.0}) EXPECT_DOUBLE_EQ(factor.at(t), 1.2 - 0.3 * t + 0.5 * t * t);
    EXPECT_EQ(unitFactor(3).coefficients, (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(factorFormula(1), "a");
    EXPECT_EQ(factorFormula(2), "a + b·x/L");
    EXPECT_EQ(factorFormula(3), "a + b·x/L + c·(x/L)²");
}

TEST(FactoredDesign, MultipliesEachPointAtItsPositionAndKeepsTheRest) {
    RodDesign base = test::typicalDesign(200);
    placeGarrisonCurve(base);
    // The Garrison points on 200 cm: 861 at 0 and 14, 830 at 25, ... 646 at 200.
    const StressFactor factor{{1.1, -0.2}};
    const RodDesign factored = factoredDesign(base, factor);
    int points = 0;
    for (int x = 0; x <= 200; ++x) {
        if (base.stressCurve[x] == 0) {
            EXPECT_EQ(factored.stressCurve[x], 0) << x;
            continue;
        }
        ++points;
        const double exact = base.stressCurve[x] * (1.1 - 0.2 * x / 200.0);
        EXPECT_LE(std::fabs(factored.stressCurve[x] - exact), 0.5) << x;
    }
    EXPECT_EQ(points, 10);
    EXPECT_EQ(factored.stressCurve[0], 947);    // 861 x 1.1 = 947.1
    EXPECT_EQ(factored.stressCurve[100], 720);  // 720 x 1.0
    EXPECT_EQ(factored.stressCurve[200], 581);  // 646 x 0.9 = 581.4
    EXPECT_EQ(factored.rodLength, base.rodLength);
    EXPECT_EQ(factored.lineWeight, base.lineWeight);
    EXPECT_EQ(factored.ferrulePosition, base.ferrulePosition);
    EXPECT_EQ(factored.maxWall, base.maxWall);
    for (int x = 0; x <= 200; ++x) EXPECT_EQ(factored.guideLoads[x], base.guideLoads[x]);
}

TEST(FactoredDesign, RoundsExactHalvesToTheEvenStress) {
    RodDesign base = test::typicalDesign(100);
    base.stressCurve[0] = 861;
    base.stressCurve[50] = 863;
    base.stressCurve[100] = 3;
    const RodDesign halved = factoredDesign(base, StressFactor{{0.5}});
    EXPECT_EQ(halved.stressCurve[0], 430);   // 430.5
    EXPECT_EQ(halved.stressCurve[50], 432);  // 431.5
    EXPECT_EQ(halved.stressCurve[100], 2);   // 1.5
}

TEST(FactoredDesign, RefusesAPointOutOfTheStressesOfACurve) {
    RodDesign base = test::typicalDesign(200);
    placeGarrisonCurve(base);
    try {
        factoredDesign(base, StressFactor{{1, -0.9995}});  // 646 x 0.0005 at the butt
        FAIL() << "a butt stress of 0.3 kg/cm2 accepted";
    } catch (const MatchRefused& refusal) {
        EXPECT_EQ(refusal.failure(), MatchFailure::stressOutOfRange);
        EXPECT_STREQ(refusal.what(), "la contrainte du point à 200 cm tomberait sous 1 kg/cm2, la plus petite d'une courbe");
    }
    try {
        factoredDesign(base, StressFactor{{40}});  // 861 x 40 at the tip
        FAIL() << "a tip stress of 34440 kg/cm2 accepted";
    } catch (const MatchRefused& refusal) {
        EXPECT_STREQ(refusal.what(), "la contrainte du point à 0 cm dépasserait 32767 kg/cm2, la plus grande d'une courbe");
    }
}

}  // namespace
}  // namespace kalmor::bench
