// Matching the drops of a rod hung with weights at its tip: the round trip
// from another curve of the same rod, the fit of measures with noise, and
// the reasons a match is refused. Every drop expected is computed here by
// the deflection solver on a taper computed here.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "bench/match/DesignMatch.h"
#include "bench/match/MatchRefused.h"
#include "core/calc/GarrisonCurve.h"
#include "tests/support/DesignOf.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TipDrops.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::bench {
namespace {

RodDesign fixtureDesign(const std::string& name) { return test::designOf(test::fixture(name)); }

using test::dropsOf;

std::vector<MatchTarget> hangTargets(const std::vector<double>& loads, const std::vector<double>& drops) {
    std::vector<MatchTarget> targets;
    for (std::size_t i = 0; i < loads.size(); ++i) targets.push_back({MeasureKind::hangDrop, drops[i], loads[i]});
    return targets;
}

RodDesign withGarrisonCurve(RodDesign design) {
    placeGarrisonCurve(design);
    return design;
}

// The drops of EVIDEE (hollow, its own curve) under three loads reached from
// the Garrison curve on the same rod and line.
TEST(HangMatch, ReachesTheDropsOfAnotherDesignFromTheGarrisonCurve) {
    const RodDesign evidee = fixtureDesign("EVIDEE.KLR");
    const RodDesign garrison = withGarrisonCurve(evidee);
    const std::vector<double> loads{10, 30, 80};
    const std::vector<double> wanted = dropsOf(evidee, loads);
    const std::vector<double> start = dropsOf(garrison, loads);
    ASSERT_GT(std::fabs(start[0] / wanted[0] - 1), 0.02);  // a match has something to do

    const MatchResult result = matchDesign(garrison, hangTargets(loads, wanted), {});
    ASSERT_EQ(result.factor.coefficients.size(), 3u);
    // The design is of the family, its taper the one its curve gives.
    const RodDesign family = factoredDesign(garrison, result.factor);
    for (int x = 0; x <= evidee.rodLength; ++x) EXPECT_EQ(result.design.stressCurve[x], family.stressCurve[x]) << x;
    const std::vector<double> reached = dropsOf(family, loads);
    for (std::size_t i = 0; i < loads.size(); ++i) {
        EXPECT_NEAR(reached[i] / wanted[i], 1, 0.002) << loads[i] << " g";
        EXPECT_DOUBLE_EQ(result.targets[i].achieved, reached[i]);
        EXPECT_EQ(result.targets[i].target.value, wanted[i]);
    }
    EXPECT_GE(result.iterations, 1);
    EXPECT_LE(result.iterations, matchIterations);
}

TEST(HangMatch, KeepsTheDesignWhoseDropsAreAskedOfIt) {
    const RodDesign sept4 = fixtureDesign("SEPT4.KLR");
    const std::vector<double> loads{20, 60};
    const MatchResult result = matchDesign(sept4, hangTargets(loads, dropsOf(sept4, loads)), {});
    EXPECT_EQ(result.iterations, 0);
    EXPECT_EQ(result.end, MatchEnd::withinTolerance);
    EXPECT_EQ(result.factor.coefficients, (std::vector<double>{1, 0}));
    for (int x = 0; x <= sept4.rodLength; ++x) EXPECT_EQ(result.design.stressCurve[x], sept4.stressCurve[x]) << x;
}

// The change of the coefficients that the noise implies to first order: the
// least squares solution of J dp = -r, with J the relative drops' derivatives
// by central differences about the true factor, solved by Cramer's rule.
std::vector<double> shiftOfTheNoise(const RodDesign& base, const StressFactor& truth, const std::vector<double>& loads,
                                    const std::vector<double>& noisy) {
    const std::size_t n = truth.coefficients.size(), m = loads.size();
    const std::vector<double> exact = dropsOf(factoredDesign(base, truth), loads);
    std::vector<std::vector<double>> jacobian(m, std::vector<double>(n));
    for (std::size_t j = 0; j < n; ++j) {
        StressFactor up = truth, down = truth;
        up.coefficients[j] += 0.02;
        down.coefficients[j] -= 0.02;
        const std::vector<double> above = dropsOf(factoredDesign(base, up), loads);
        const std::vector<double> below = dropsOf(factoredDesign(base, down), loads);
        for (std::size_t i = 0; i < m; ++i) jacobian[i][j] = (above[i] - below[i]) / 0.04 / noisy[i];
    }
    double a11 = 0, a12 = 0, a22 = 0, g1 = 0, g2 = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const double r = (exact[i] - noisy[i]) / noisy[i];
        a11 += jacobian[i][0] * jacobian[i][0];
        g1 -= jacobian[i][0] * r;
        if (n == 2) {
            a12 += jacobian[i][0] * jacobian[i][1];
            a22 += jacobian[i][1] * jacobian[i][1];
            g2 -= jacobian[i][1] * r;
        }
    }
    if (n == 1) return {g1 / a11};
    const double determinant = a11 * a22 - a12 * a12;
    return {(g1 * a22 - a12 * g2) / determinant, (a11 * g2 - a12 * g1) / determinant};
}

// Drops of a known design with 1 % of noise: the fit finds its factor again,
// moved by what the noise moves it to first order, and reports the residuals.
TEST(HangMatch, FindsTheFactorOfDropsWithOnePercentOfNoise) {
    const RodDesign garrison = withGarrisonCurve(fixtureDesign("SEPT4.KLR"));
    const std::vector<double> loads{5, 15, 40, 100};
    const std::vector<double> noise{0.01, -0.01, 0.01, -0.01};
    struct Case {
        StressFactor truth;
        double middleWithin;  // of the factor at the middle of the rod
    };
    for (const Case& c : {Case{StressFactor{{1.06}}, 0.01}, Case{StressFactor{{1.12, -0.16}}, 0.015}}) {
        std::vector<double> noisy = dropsOf(factoredDesign(garrison, c.truth), loads);
        for (std::size_t i = 0; i < loads.size(); ++i) noisy[i] *= 1 + noise[i];
        MatchSettings settings;
        settings.coefficientCount = static_cast<int>(c.truth.coefficients.size());
        const MatchResult result = matchDesign(garrison, hangTargets(loads, noisy), settings);
        const std::vector<double> shift = shiftOfTheNoise(garrison, c.truth, loads, noisy);
        for (std::size_t j = 0; j < shift.size(); ++j)
            EXPECT_NEAR(result.factor.coefficients[j], c.truth.coefficients[j] + shift[j], 0.3 * std::fabs(shift[j]) + 2e-3)
                << "coefficient " << j << " of " << shift.size();
        EXPECT_NEAR(result.factor.at(0.5) / c.truth.at(0.5), 1, c.middleWithin);
        // The noise moves each coefficient by no more than its spread for 1 % allows.
        ASSERT_EQ(result.spread.size(), shift.size());
        for (std::size_t j = 0; j < shift.size(); ++j)
            EXPECT_LT(std::fabs(result.factor.coefficients[j] - c.truth.coefficients[j]), 2 * result.spread[j]) << j;
        const std::vector<double> reached = dropsOf(result.design, loads);
        double squares = 0;
        for (std::size_t i = 0; i < loads.size(); ++i) {
            EXPECT_DOUBLE_EQ(result.targets[i].achieved, reached[i]);
            const double residual = reached[i] / noisy[i] - 1;
            EXPECT_LT(std::fabs(residual), 0.015) << loads[i] << " g";
            squares += residual * residual;
        }
        // The truth's own residuals are the noise, and the first-order answer
        // does better: the fit does at least as well as either.
        EXPECT_LE(squares, 4 * 0.01 * 0.01);
        StressFactor firstOrder = c.truth;
        for (std::size_t j = 0; j < shift.size(); ++j) firstOrder.coefficients[j] += shift[j];
        const std::vector<double> predicted = dropsOf(factoredDesign(garrison, firstOrder), loads);
        double predictedSquares = 0;
        for (std::size_t i = 0; i < loads.size(); ++i) predictedSquares += std::pow(predicted[i] / noisy[i] - 1, 2);
        EXPECT_LE(squares, predictedSquares * (1 + 1e-3));
        EXPECT_EQ(result.end, MatchEnd::leastSquares);
    }
}

TEST(HangMatch, RefusesDropsThatNoRodGives) {
    const RodDesign garrison = withGarrisonCurve(fixtureDesign("SEPT4.KLR"));
    // More weight, less drop: the factor runs the butt's stress down to nothing.
    try {
        matchDesign(garrison, hangTargets({20, 100}, {60, 50}), {});
        FAIL() << "drops that fall with the load matched";
    } catch (const MatchRefused& refusal) {
        EXPECT_EQ(refusal.failure(), MatchFailure::stressOutOfRange);
        EXPECT_STREQ(refusal.what(), "cibles hors de portée des courbes a + b·x/L fois celle de la canne : pour l'approcher, "
                                     "la contrainte du point à 213 cm tomberait sous 1 kg/cm2, la plus petite d'une courbe");
    }
}

// A minimum of 4 mm: softening the rod enough puts the whole tip piece at the minimum.
TEST(HangMatch, RefusesADesignWhoseTipTheMinimumDiameterHoldsWhole) {
    RodDesign garrison = withGarrisonCurve(fixtureDesign("SEPT4.KLR"));
    garrison.minDiameter = 4;
    try {
        matchDesign(garrison, hangTargets({20}, {120}), {});
        FAIL() << "a tip all at the minimum diameter matched";
    } catch (const MatchRefused& refusal) {
        EXPECT_EQ(refusal.failure(), MatchFailure::minimumOverTheTip);
        EXPECT_STREQ(refusal.what(), "le diamètre minimum (4.00 mm) tiendrait tout le scion, de la pointe à 107 cm : "
                                     "la courbe ne le façonne plus");
    }
}

TEST(HangMatch, RefusesARodThatCannotBeBent) {
    RodDesign covered = withGarrisonCurve(fixtureDesign("SEPT4.KLR"));
    covered.handleLength = covered.rodLength;  // the grip covers the whole rod
    try {
        matchDesign(covered, hangTargets({20}, {30}), {});
        FAIL() << "a rod without free length matched";
    } catch (const MatchRefused& refusal) {
        EXPECT_EQ(refusal.failure(), MatchFailure::noMeasure);
    }
}

TEST(HangMatch, RefusesASearchThatWouldTakeLongerThanAllowed) {
    const RodDesign sept4 = fixtureDesign("SEPT4.KLR");
    MatchSettings hurried;
    hurried.timeAllowed = std::chrono::milliseconds(0);
    try {
        matchDesign(sept4, hangTargets({20}, {30}), hurried);
        FAIL() << "a search done in no time";
    } catch (const MatchRefused& refusal) {
        EXPECT_EQ(refusal.failure(), MatchFailure::timeLimit);
        EXPECT_STREQ(refusal.what(), "la recherche passerait 0.0 s : chaque flexion de cette canne demande trop de calcul");
    }
}

TEST(HangMatch, TakesNoMoreCoefficientsThanTargets) {
    const RodDesign sept4 = fixtureDesign("SEPT4.KLR");
    MatchSettings three;
    three.coefficientCount = 3;
    EXPECT_THROW(matchDesign(sept4, hangTargets({20, 60}, {30, 60}), three), std::invalid_argument);
    EXPECT_THROW(matchDesign(sept4, {}, {}), std::invalid_argument);
    EXPECT_THROW(matchDesign(sept4, hangTargets({20}, {0}), {}), std::invalid_argument);
}

}  // namespace
}  // namespace kalmor::bench
