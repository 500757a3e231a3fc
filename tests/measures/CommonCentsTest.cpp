// The Common Cents System against the published ERN points and, on uniform
// and tapered rods, the elastica's closed forms worked out here.
#include <gtest/gtest.h>

#include <cmath>

#include "core/measures/CommonCents.h"
#include "tests/deflection/ClosedFormCantilever.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

TEST(CommonCents, TheReconstructedErnMeetsEveryPublishedPoint) {
    // T. Salmi's table for 5 euro cent coins of 3.92 g (RodMaker 2, 2003),
    // itself rounded: no relation of this form meets all of it closer than 0.07.
    const struct {
        int coins;
        double ern;
    } published[] = {{10, 1.2}, {11, 1.5}, {12, 1.7}, {13, 2.0}, {14, 2.2}, {20, 3.6}, {21, 3.9},
                     {22, 4.1}, {23, 4.3}, {24, 4.6}, {30, 6.0}, {31, 6.2}, {32, 6.4}, {33, 6.7},
                     {34, 6.9}, {40, 8.0}, {41, 8.2}, {42, 8.4}, {43, 8.5}, {44, 8.7}};
    for (const auto& point : published)
        EXPECT_NEAR(measures::effectiveRodNumber(point.coins * 3.92), point.ern, 0.08) << point.coins << " coins";
    // In US cents of 2.50 g, ERN 5.0 begins at 41 cents.
    EXPECT_LT(measures::effectiveRodNumber(40 * 2.5), 5);
    EXPECT_GE(measures::effectiveRodNumber(41 * 2.5), 5);
}

TEST(CommonCents, CentsAreCountedUpAndAnglesClassed) {
    EXPECT_EQ(measures::centsFor(2.5), 1);
    EXPECT_EQ(measures::centsFor(2.51), 2);
    EXPECT_EQ(measures::centsFor(101.2), 41);
    const struct {
        double angle;
        measures::ActionClass action;
    } classes[] = {{45, measures::ActionClass::slow},          {58.99, measures::ActionClass::slow},
                   {59, measures::ActionClass::moderate},      {62.99, measures::ActionClass::moderate},
                   {63, measures::ActionClass::moderateFast},  {66, measures::ActionClass::moderateFast},
                   {66.01, measures::ActionClass::fast},       {80, measures::ActionClass::fast}};
    for (const auto& c : classes) EXPECT_EQ(measures::actionClassOf(c.angle), c.action) << c.angle;
    EXPECT_EQ(measures::actionClassName(measures::ActionClass::moderateFast), "moyenne-rapide");
    EXPECT_EQ(measures::actionClassKey(measures::ActionClass::moderateFast), "moderate-fast");
}

// The load parameter P L^2 / E I of a uniform cantilever whose tip drops a
// share of its length, by bisection on the elliptic solution.
double loadParameterForDrop(double share) {
    double low = 0.01, high = 50;
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2;
        (endLoadSolution(middle).drop < share ? low : high) = middle;
    }
    return (low + high) / 2;
}

TEST(CommonCents, AUniformRodHeldAtItsButtIsTheElasticaOfAThird) {
    // Bisshopp and Drucker: P L^2 / E I = 1.13134276, tip angle 29.332434 degrees.
    constexpr int length = 150;
    constexpr double diameter = 0.45;
    const deflection::DeflectionInput input = uniformRod(length, diameter);
    const double stiffness = hexagonStiffness(diameter);
    const measures::CommonCents cc = measures::commonCents(input, length);
    const double sdl = 1.13134276 * stiffness / (length * length);
    EXPECT_NEAR(cc.sdlGrams, sdl, 1e-7 * sdl);
    EXPECT_NEAR(cc.actionAngle, 29.332434, 2e-6);
    EXPECT_EQ(cc.sdlCents, static_cast<int>(std::ceil(sdl / 2.5)));
    EXPECT_NEAR(cc.ern, measures::effectiveRodNumber(sdl), 1e-6);
    EXPECT_EQ(cc.actionClass, measures::ActionClass::slow);
    EXPECT_DOUBLE_EQ(cc.dbi, cc.ern / cc.actionAngle);
    ASSERT_TRUE(cc.powerReservoir.has_value());
    const double pr = loadParameterForDrop(0.5) * stiffness / (length * length);
    EXPECT_NEAR(*cc.powerReservoir, measures::effectiveRodNumber(pr), 1e-6);
    EXPECT_NEAR(cc.prShape->tipDrop, length / 2.0, 1e-6 * length);
}

TEST(CommonCents, TheDropIsAThirdOfTheWholeRodNotOfTheFreeLength) {
    // Held 30 cm from the butt of a 180 cm rod: the tip drops 60 cm, 0.4 of
    // the 150 cm free length.
    constexpr double diameter = 0.45, free = 150;
    deflection::DeflectionInput input = uniformRod(180, diameter);
    input.clamp = free;
    const measures::DropLoad sdl = measures::staticDeflectionLoad(input, 180);
    const double expected = loadParameterForDrop(0.4) * hexagonStiffness(diameter) / (free * free);
    EXPECT_NEAR(sdl.grams, expected, 1e-7 * expected);
    EXPECT_NEAR(sdl.shape.tipDrop, 60, 1e-6);
}

TEST(CommonCents, TheTipPowerIsTheLeastLoadOfTheOverhangs) {
    // On a uniform weightless rod the longest overhang needs the least load:
    // 1.13134276 E I / (3 ft)^2 within 100 cm.
    constexpr double diameter = 0.3;
    const std::optional<measures::TipPowerLoad> tip = measures::tipPowerLoad(uniformRod(100, diameter));
    ASSERT_TRUE(tip.has_value());
    EXPECT_DOUBLE_EQ(tip->overhang, 3 * 30.48);
    const double expected = 1.13134276 * hexagonStiffness(diameter) / std::pow(3 * 30.48, 2);
    EXPECT_NEAR(tip->grams, expected, 1e-7 * expected);
    // A tapered rod, thin at the tip: the first foot is the weakest.
    const deflection::DeflectionInput tapered = taperedRod(200, [](int cm) { return 0.05 + 0.004 * cm; });
    const std::optional<measures::TipPowerLoad> taperedTip = measures::tipPowerLoad(tapered);
    ASSERT_TRUE(taperedTip.has_value());
    EXPECT_DOUBLE_EQ(taperedTip->overhang, 30.48);
    EXPECT_FALSE(measures::tipPowerLoad(uniformRod(30, diameter)).has_value()) << "under a foot";
}

TEST(CommonCents, ASmallDropOfATaperedRodIsTheClosedForm) {
    // P = 3 c E I_butt y / L^3 for a small drop y, c the tip-to-butt ratio.
    constexpr int length = 200;
    constexpr double butt = 0.7;
    for (const double c : {0.25, 0.5}) {
        const deflection::DeflectionInput input =
            taperedRod(length, [&](int cm) { return butt * (c + (1 - c) * cm / length); });
        const double drop = 1e-5 * length;
        const double expected = 3 * c * hexagonStiffness(butt) * drop / std::pow(length, 3);
        EXPECT_NEAR(measures::loadForDrop(input, drop).grams, expected, 1e-7 * expected) << c;
    }
}

}  // namespace
}  // namespace kalmor::test
