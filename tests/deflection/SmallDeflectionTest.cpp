// Under small loads the elastica must agree with linear beam theory, worked
// out here independently by the unit-load integral: the tip drop is the
// integral of M(p) * p / (E I(p)) and the tip rotation that of M(p) / (E I(p))
// over the free length, M the moment of the loads on the straight rod.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/deflection/DeflectionSolver.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

constexpr int rodLength = 200;
constexpr double clamp = 170.5;
constexpr double boreStart = 40, minWall = 0.08, maxWall = 0.16;
constexpr double caneDensity = 1.04, varnishWeight = 0.003;

double taperDiameter(int cm) { return 0.16 + 0.0031 * cm + 0.000004 * cm * cm; }

// A hollow-built tapered rod with guides, a ferrule and its own weight, every
// load scaled by `scale`.
deflection::DeflectionInput hollowTaperedRod(double scale) {
    deflection::DeflectionInput input = taperedRod(rodLength, taperDiameter);
    input.clamp = clamp;
    input.rod.bore = {boreStart, minWall, maxWall};
    input.rod.caneDensity = scale * caneDensity;
    input.rod.varnishWeight = scale * varnishWeight;
    for (int cm = 12; cm < 150; cm += 17) input.rod.pointLoads.push_back({static_cast<double>(cm), scale * 0.3});
    input.rod.pointLoads.push_back({100, scale * 9.5});
    return input;
}

// The rod of hollowTaperedRod, described again for the integral.
double outerAt(double p) {
    const int below = static_cast<int>(std::floor(p));
    return taperDiameter(below) + (taperDiameter(below + 1) - taperDiameter(below)) * (p - below);
}
double innerAt(double p) {
    if (p < boreStart) return 0;
    return outerAt(p) - 2 * (minWall + (p - boreStart) * (maxWall - minWall) / (rodLength - boreStart));
}
double stiffnessAt(double p) { return hexagonStiffness(outerAt(p)) - hexagonStiffness(innerAt(p)); }
// The cane of the hexagon's area and the varnish on its six sides of d / sqrt(3).
double weightPerCm(double p) {
    const double side = outerAt(p) / std::sqrt(3.0), innerSide = innerAt(p) / std::sqrt(3.0);
    return caneDensity * 3 * std::sqrt(3.0) / 2 * (side * side - innerSide * innerSide) + varnishWeight * 6 * side;
}

// The moment at p of the loads outboard of it, on the straight rod: the
// distributed weight's moment by Simpson's rule on each half centimetre,
// exact for a weight quadratic between whole centimetres.
double momentAt(double p, double tipLoad, double scale) {
    double moment = tipLoad * p;
    for (int cm = 12; cm < 150; cm += 17)
        if (cm < p) moment += scale * 0.3 * (p - cm);
    if (100 < p) moment += scale * 9.5 * (p - 100);
    double weightMoment = 0;
    for (double start = 0; start < p; start += 1) {
        const double end = std::min(start + 1, p);
        constexpr int parts = 2;
        const double h = (end - start) / parts;
        for (int i = 0; i < parts; ++i) {
            const double a = start + i * h, m = a + h / 2, b = a + h;
            weightMoment += h / 6 * (weightPerCm(a) * (p - a) + 4 * weightPerCm(m) * (p - m) + weightPerCm(b) * (p - b));
        }
    }
    return moment + scale * weightMoment;
}

// Composite Simpson over each whole centimetre (and the last part), where
// the integrand is smooth.
template <class F>
double integrateToClamp(F f) {
    double total = 0;
    for (double start = 0; start < clamp; start += 1) {
        const double end = std::min(start + 1, clamp);
        constexpr int parts = 8;
        const double h = (end - start) / parts;
        for (int i = 0; i < parts; ++i) {
            const double a = start + i * h;
            total += h / 6 * (f(a) + 4 * f(a + h / 2) + f(a + h));
        }
    }
    return total;
}

TEST(SmallDeflection, ATaperedHollowRodAgreesWithLinearBeamTheory) {
    for (const double scale : {1e-3, 1e-2}) {
        const double tipLoad = 2 * scale;
        const double drop = integrateToClamp([&](double p) { return momentAt(p, tipLoad, scale) * p / stiffnessAt(p); });
        const double rotation = integrateToClamp([&](double p) { return momentAt(p, tipLoad, scale) / stiffnessAt(p); });
        deflection::DeflectionSolver solver(hollowTaperedRod(scale));
        const deflection::BentShape bent = solver.solve(tipLoad);
        EXPECT_LT(drop / clamp, 0.02) << "the load is meant to be small";
        EXPECT_NEAR(bent.tipDrop, drop, 1e-3 * drop) << "scale " << scale;
        EXPECT_NEAR(bent.tipAngle * std::numbers::pi / 180, rotation, 1e-3 * rotation) << "scale " << scale;
    }
}

TEST(SmallDeflection, ATipLoadAloneAgreesWithLinearBeamTheory) {
    deflection::DeflectionInput input = hollowTaperedRod(0);
    const double tipLoad = 0.01;
    const double drop = integrateToClamp([&](double p) { return tipLoad * p * p / stiffnessAt(p); });
    deflection::DeflectionSolver solver(input);
    EXPECT_NEAR(solver.solve(tipLoad).tipDrop, drop, 1e-3 * drop);
}

TEST(SmallDeflection, OwnWeightAloneOnAUniformRodIsTheTextbookSag) {
    constexpr int length = 100;
    constexpr double diameter = 0.5;
    deflection::DeflectionInput input = uniformRod(length, diameter);
    input.rod.caneDensity = 1.15;
    input.rod.varnishWeight = 0.002;
    const double side = diameter / std::sqrt(3.0);
    const double perCm = 1.15 * 3 * std::sqrt(3.0) / 2 * side * side + 0.002 * 6 * side;  // g
    const double textbook = perCm * std::pow(length, 4) / (8 * hexagonStiffness(diameter));
    deflection::DeflectionSolver solver(input);
    const deflection::BentShape bent = solver.solve(0);
    EXPECT_LT(textbook / length, 0.05);
    EXPECT_NEAR(bent.tipDrop, textbook, 0.005 * textbook);
}

}  // namespace
}  // namespace kalmor::test

namespace kalmor::test {
namespace {

TEST(SmallDeflection, ALinearlyTaperedRodUnderATipLoadIsTheClosedForm) {
    // Tip c D, butt D: drop P L^3 / (3 c E I), tip slope P L^2 (1 + 2c) / (6 c^2 E I),
    // I the butt's; the load small enough for the linear theory to hold to 1e-7.
    constexpr int length = 150;
    constexpr double butt = 0.6;
    for (const double c : {0.25, 0.5}) {
        const deflection::DeflectionInput input =
            taperedRod(length, [&](int cm) { return butt * (c + (1 - c) * cm / length); });
        const double stiffness = hexagonStiffness(butt), load = 1e-5;
        const deflection::BentShape bent = deflection::DeflectionSolver(input).solve(load);
        const double drop = load * std::pow(length, 3) / (3 * c * stiffness);
        const double slope = load * length * length * (1 + 2 * c) / (6 * c * c * stiffness);
        EXPECT_NEAR(bent.tipDrop, drop, 1e-7 * drop) << c;
        EXPECT_NEAR(bent.tipAngle * std::numbers::pi / 180, slope, 1e-7 * slope) << c;
    }
}

TEST(SmallDeflection, OwnWeightAloneOnALightUniformRodIsTheTextbookSagExactly) {
    // w L^4 / (8 E I) with a sag of 1e-6 of the length, where the elastica and
    // the linear theory agree to far better than 1e-7.
    constexpr int length = 100;
    constexpr double diameter = 0.5;
    deflection::DeflectionInput input = uniformRod(length, diameter);
    input.rod.caneDensity = 2e-5;
    const double perCm = 2e-5 * 3 * std::sqrt(3.0) / 2 * std::pow(diameter / std::sqrt(3.0), 2);
    const double textbook = perCm * std::pow(length, 4) / (8 * hexagonStiffness(diameter));
    const deflection::BentShape bent = deflection::DeflectionSolver(input).solve(0);
    EXPECT_NEAR(bent.tipDrop, textbook, 1e-7 * textbook);
}

}  // namespace
}  // namespace kalmor::test
