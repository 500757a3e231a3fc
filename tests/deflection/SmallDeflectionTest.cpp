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

double taperDiameter(int cm) { return 0.16 + 0.0031 * cm + 0.000004 * cm * cm; }

// A hollow-built tapered rod with guides, a ferrule and its own weight, every
// load scaled by `scale`.
deflection::DeflectionInput hollowTaperedRod(double scale) {
    deflection::DeflectionInput input = taperedRod(rodLength, taperDiameter);
    input.clamp = clamp;
    input.bore = {boreStart, minWall, maxWall};
    input.segmentWeights.assign(rodLength + 1, 0.0);
    for (int cm = 1; cm <= rodLength; ++cm) input.segmentWeights[cm] = scale * 0.9 * std::pow(taperDiameter(cm - 1), 2);
    for (int cm = 12; cm < 150; cm += 17) input.pointLoads.push_back({static_cast<double>(cm), scale * 0.3});
    input.pointLoads.push_back({100, scale * 9.5});
    return input;
}

// The rod of hollowTaperedRod, described again for the integral.
double stiffnessAt(double p) {
    const int below = static_cast<int>(std::floor(p));
    const double d = taperDiameter(below) + (taperDiameter(below + 1) - taperDiameter(below)) * (p - below);
    if (p < boreStart) return hexagonStiffness(d);
    const double wall = minWall + (p - boreStart) * (maxWall - minWall) / (rodLength - boreStart);
    return hexagonStiffness(d) - hexagonStiffness(d - 2 * wall);
}

// The moment at p of the loads outboard of it, on the straight rod.
double momentAt(double p, double tipLoad, double scale) {
    double moment = tipLoad * p;
    for (int cm = 12; cm < 150; cm += 17)
        if (cm < p) moment += scale * 0.3 * (p - cm);
    if (100 < p) moment += scale * 9.5 * (p - 100);
    // Each centimetre's weight acts at its middle, or at the middle of the part outboard of p.
    for (int cm = 1; cm - 1 < p; ++cm) {
        const double weightPerCm = scale * 0.9 * std::pow(taperDiameter(cm - 1), 2);
        const double end = std::min<double>(cm, p), start = cm - 1;
        moment += weightPerCm * (end - start) * (p - (start + end) / 2);
    }
    return moment;
}

// Composite Simpson over each whole centimetre (and the last part), where
// the integrand is smooth.
template <class F>
double integrateToClamp(F f) {
    double total = 0;
    for (double start = 0; start < clamp; start += 1) {
        const double end = std::min(start + 1, clamp);
        constexpr int parts = 64;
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
    const double perCm = 1.15 * std::sqrt(3.0) / 2 * diameter * diameter;  // g: cane of density 1.15
    input.segmentWeights.assign(length + 1, perCm);
    input.segmentWeights[0] = 0;
    const double textbook = perCm * std::pow(length, 4) / (8 * hexagonStiffness(diameter));
    deflection::DeflectionSolver solver(input);
    const deflection::BentShape bent = solver.solve(0);
    EXPECT_LT(textbook / length, 0.05);
    EXPECT_NEAR(bent.tipDrop, textbook, 0.005 * textbook);
}

}  // namespace
}  // namespace kalmor::test
