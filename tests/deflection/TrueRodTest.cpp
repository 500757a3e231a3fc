// The rod as it is: loads at every scale, short free lengths, steps and
// fractional points in the profile, the stress of hollow sections and its
// maximum between stations, against closed forms worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/deflection/DeflectionSolver.h"
#include "core/deflection/RodPieces.h"
#include "tests/deflection/ClosedFormCantilever.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

TEST(TrueRod, TinyLoadsKeepTheirRelativePrecision) {
    // A weightless uniform rod: drop P L^3 / 3 E I, tip angle P L^2 / 2 E I, and
    // the bend of the thirds in the ratio of the integrals of the moment over
    // them, 1 : 3 : 5.
    constexpr int length = 100;
    constexpr double diameter = 0.4;
    deflection::DeflectionSolver solver(uniformRod(length, diameter));
    const double stiffness = hexagonStiffness(diameter);
    for (const double load : {1e-300, 1e-12, 1e-9, 1e-6, 1e-3}) {
        const deflection::BentShape bent = solver.solve(load);
        const double drop = load * std::pow(length, 3) / (3 * stiffness);
        EXPECT_NEAR(bent.tipDrop, drop, 1e-6 * drop) << load;
        EXPECT_NEAR(bent.tipAngle, degrees(load * length * length / (2 * stiffness)), 1e-6 * bent.tipAngle) << load;
        EXPECT_NEAR(bent.bendShares[0], 1.0 / 9, 1e-6) << load;
        EXPECT_NEAR(bent.bendShares[1], 3.0 / 9, 1e-6) << load;
        EXPECT_NEAR(bent.bendShares[2], 5.0 / 9, 1e-6) << load;
    }
}

TEST(TrueRod, AShortFreeLengthIsRefinedAsALongOne) {
    // Below 1.5 cm the pieces of the grid are already shorter than the first
    // steps: the elliptic solution at P L^2 / E I = 5 all the same.
    const EndLoadSolution exact = endLoadSolution(5);
    for (const double clamp : {1.5, 1.0, 0.4}) {
        deflection::DeflectionInput input = uniformRod(10, 0.05);
        input.clamp = clamp;
        deflection::DeflectionSolver solver(input);
        const deflection::BentShape bent = solver.solve(5 * hexagonStiffness(0.05) / (clamp * clamp));
        EXPECT_NEAR(bent.tipReach / clamp, exact.reach, 1e-5) << clamp;
        EXPECT_NEAR(bent.tipDrop / clamp, exact.drop, 1e-5) << clamp;
    }
}

TEST(TrueRod, TheDropOfAThirdOnTheElasticaOfReference) {
    // Bisshopp and Drucker: P L^2 / E I = 1.13134276 drops the tip L/3, with a
    // reach of 0.93059560 L and a tip angle of 29.332434 degrees.
    constexpr int length = 120;
    constexpr double diameter = 0.35;
    deflection::DeflectionSolver solver(uniformRod(length, diameter));
    const double load = 1.13134276 * hexagonStiffness(diameter) / (length * length);
    const deflection::BentShape bent = solver.solve(load);
    EXPECT_NEAR(bent.tipDrop / length, 1.0 / 3, 2e-8);
    EXPECT_NEAR(bent.tipReach / length, 0.93059560, 2e-8);
    EXPECT_NEAR(bent.tipAngle, 29.332434, 2e-6);
    EXPECT_NEAR(solver.loadForDrop(length / 3.0), load, 1e-7 * load);
}

TEST(TrueRod, TheLargestLoadSolvedDoesNotDependOnTheLoadThatFailed) {
    deflection::DeflectionSolver solver(uniformRod(100, 0.5));
    double largest[2] = {};
    const double failing[2] = {1e12, 1e200};
    for (int i = 0; i < 2; ++i) {
        try {
            solver.solve(failing[i]);
            FAIL() << failing[i] << " g solved";
        } catch (const deflection::NoConvergence&) {
            largest[i] = solver.largestSolved();
        }
    }
    EXPECT_GT(largest[0], 0);
    EXPECT_EQ(largest[0], largest[1]);
    deflection::DeflectionSolver fresh(uniformRod(100, 0.5));
    try {
        fresh.solve(1e200);
    } catch (const deflection::NoConvergence&) {
        EXPECT_EQ(fresh.largestSolved(), largest[0]) << "nor on what was solved before";
    }
}

// A uniform rod whose diameter steps up at 20.5 cm, and whose profile has a
// point between centimetres besides; weightless, held at 50 cm.
deflection::DeflectionInput steppedRod(double thin, double thick) {
    deflection::DeflectionInput input;
    input.rod.profile = {{0, thin}, {7.25, thin}, {20.5, thin}, {20.5, thick}, {33.3, thick}, {50, thick}};
    input.modulus = caneModulus;
    input.clamp = 50;
    return input;
}

TEST(TrueRod, AStepInTheProfileBendsAndStressesEachSideAsItsOwn) {
    constexpr double thin = 0.3, thick = 0.45, step = 20.5, clamp = 50;
    deflection::DeflectionSolver solver(steppedRod(thin, thick));
    const double load = 1e-6;
    // The unit-load integral of P s^2 / E I on each side.
    const double drop = load / 3 * (std::pow(step, 3) / hexagonStiffness(thin) +
                                    (std::pow(clamp, 3) - std::pow(step, 3)) / hexagonStiffness(thick));
    const deflection::BentShape bent = solver.solve(load);
    EXPECT_NEAR(bent.tipDrop, drop, 1e-7 * drop);
    // The thin side of the step is stressed more than the clamp: 20.5 / 50 (0.45 / 0.3)^3 = 1.38.
    EXPECT_EQ(bent.maxStressAt, step);
    const double thinModulus = handbookSecondMoment(thin) / (thin / 2);
    EXPECT_NEAR(bent.maxStress, load * step / 1000 / thinModulus, 1e-7 * bent.maxStress);
}

TEST(TrueRod, TheHighestStressIsFoundBetweenStations) {
    // d = d0 + k s under a tip load: the stress P s / (d^3 5 sqrt(3) / 72) is
    // highest where d = 3 k s, at s = d0 / 2k = 2.439 cm.
    constexpr double d0 = 0.1, k = 0.0205;
    const deflection::DeflectionInput input = taperedRod(30, [](int cm) { return d0 + k * cm; });
    deflection::DeflectionSolver solver(input);
    const double load = 1e-4;
    const deflection::BentShape bent = solver.solve(load);
    const double at = d0 / (2 * k), d = d0 + k * at;
    EXPECT_NEAR(bent.maxStressAt, at, 0.005);
    // The whole centimetre nearest (2 cm) is 1.3 % lower; between nodes the
    // parabola through the three highest comes within 1e-4.
    EXPECT_NEAR(bent.maxStress, load * at / 1000 / (handbookSecondMoment(d) / (d / 2)), 1e-4 * bent.maxStress);
}

TEST(TrueRod, TheStressOfAHollowRodIsThatOfItsTube) {
    // A uniform tube of constant wall: M (d/2) / I with I of the outer hexagon
    // less the inner one, higher than the solid section gives.
    constexpr int length = 80;
    constexpr double diameter = 0.5, wall = 0.1;
    for (const double load : {1e-3, 50.0}) {
        deflection::DeflectionInput input = uniformRod(length, diameter);
        input.rod.bore = {1, wall, wall};
        const deflection::BentShape bent = deflection::DeflectionSolver(input).solve(load);
        const double tube = handbookSecondMoment(diameter) - handbookSecondMoment(diameter - 2 * wall);
        EXPECT_EQ(bent.maxStressAt, length);
        EXPECT_NEAR(bent.maxStress, load * bent.tipReach / 1000 * (diameter / 2) / tube, 1e-6 * bent.maxStress) << load;
    }
}

TEST(TrueRod, TheOwnWeightIsTheIntegralOfTheSection) {
    // A linear taper: the cane (sqrt 3 / 2) rho (d0 + k s)^2, the varnish
    // 2 sqrt 3 v (d0 + k s), integrated in closed form.
    constexpr double d0 = 0.16, k = 0.003, rho = 1.1, v = 0.004;
    deflection::RodBody rod;
    for (int cm = 0; cm <= 200; ++cm) rod.profile.push_back({static_cast<double>(cm), d0 + k * cm});
    const deflection::RodPieces pieces(rod, {rho, v});
    for (const double s : {0.5, 37.25, 200.0}) {
        const double d = d0 + k * s;
        const double cane = std::sqrt(3.0) / 2 * rho * (std::pow(d, 3) - std::pow(d0, 3)) / (3 * k);
        const double varnish = 2 * std::sqrt(3.0) * v * (d * d - d0 * d0) / (2 * k);
        EXPECT_NEAR(pieces.weightTo(s), cane + varnish, 1e-12 * (cane + varnish)) << s;
    }
}

TEST(TrueRod, TheBoreIsTakenOutOfTheWeightUntilItCloses) {
    // A uniform rod of 0.3 cm bored from 10 cm with a wall growing from 0.1 to
    // 0.2 cm at 60 cm: the bore 0.1 - 0.004 (s - 10) across closes at 35 cm.
    deflection::RodBody rod;
    for (int cm = 0; cm <= 60; ++cm) rod.profile.push_back({static_cast<double>(cm), 0.3});
    rod.bore = {10, 0.1, 0.2};
    const deflection::RodPieces pieces(rod, {1, 0});
    const double solid = std::sqrt(3.0) / 2 * 0.09 * 60;
    // The bore's area (sqrt 3 / 2) (0.1 - 0.004 u)^2 integrated over u = 0..25.
    const double bore = std::sqrt(3.0) / 2 * std::pow(0.1, 3) / (3 * 0.004);
    EXPECT_NEAR(pieces.weightTo(60), solid - bore, 1e-12);
}

}  // namespace
}  // namespace kalmor::test
