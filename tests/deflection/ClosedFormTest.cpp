// The uniform rod under a tip load against the classical large-deflection
// cantilever, the exact values derived from the elliptic integrals.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/deflection/DeflectionSolver.h"
#include "tests/deflection/ClosedFormCantilever.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

constexpr int rodLength = 100;
constexpr double rodDiameter = 0.5;

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Agreement to four significant digits.
void expectFourDigits(double actual, double expected, const char* what, double loadParameter) {
    EXPECT_NEAR(actual, expected, 5e-5 * std::fabs(expected)) << what << " at P L^2/EI = " << loadParameter;
}

TEST(ClosedForm, TheClosedFormItselfAgreesWithTheSmallDeflectionLimit) {
    // y/L -> alpha/3 and the tip angle -> alpha/2 as alpha -> 0: a check that
    // the formulas of the test are the right ones.
    const EndLoadSolution soft = endLoadSolution(1e-4);
    EXPECT_NEAR(soft.drop, 1e-4 / 3, 1e-9);
    EXPECT_NEAR(soft.tipAngle, 1e-4 / 2, 1e-9);
    EXPECT_NEAR(soft.reach, 1, 1e-8);
}

TEST(ClosedForm, UniformRodUnderATipLoadMatchesTheEllipticSolution) {
    deflection::DeflectionSolver solver(uniformRod(rodLength, rodDiameter));
    const double stiffness = hexagonStiffness(rodDiameter);
    for (const double alpha : {0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.5, 9.0, 10.0}) {
        const double load = alpha * stiffness / (rodLength * rodLength);
        const EndLoadSolution exact = endLoadSolution(alpha);
        const deflection::BentShape bent = solver.solve(load);
        expectFourDigits(bent.tipDrop, exact.drop * rodLength, "tip drop", alpha);
        expectFourDigits(bent.tipReach, exact.reach * rodLength, "tip reach", alpha);
        expectFourDigits(bent.tipAngle, degrees(exact.tipAngle), "tip angle", alpha);
        EXPECT_NEAR(bent.shape.front().y, bent.tipDrop, 1e-12);
        EXPECT_NEAR(bent.shape.front().x, bent.tipReach, 1e-12);
    }
}

TEST(ClosedForm, TheStressIsTheClampMomentOnTheSection) {
    // The moment at the clamp is the load times the reach.
    deflection::DeflectionSolver solver(uniformRod(rodLength, rodDiameter));
    const double load = 4 * hexagonStiffness(rodDiameter) / (rodLength * rodLength);
    const deflection::BentShape bent = solver.solve(load);
    const double reach = endLoadSolution(4).reach * rodLength;
    const double sectionModulus = handbookSecondMoment(rodDiameter) / (rodDiameter / 2);  // cm3
    EXPECT_NEAR(bent.maxStress, load * reach / 1000 / sectionModulus, 1e-4 * bent.maxStress);
    EXPECT_EQ(bent.maxStressAt, rodLength);
}

TEST(ClosedForm, TheThirdLoadIsTheLoadThatDropsTheTipAThird) {
    // Bisection on the closed form for the load parameter whose drop is 1/3.
    double low = 0.1, high = 10;
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2;
        (endLoadSolution(middle).drop < 1.0 / 3 ? low : high) = middle;
    }
    constexpr double diameter = 0.42;
    const double expected = (low + high) / 2 * hexagonStiffness(diameter) / (rodLength * rodLength);
    deflection::DeflectionSolver solver(uniformRod(rodLength, diameter));
    const double third = solver.thirdLoad();
    EXPECT_NEAR(third, expected, 0.0051) << "exact " << expected;
    EXPECT_EQ(third, std::round(third * 100) / 100);
    EXPECT_NEAR(solver.solve(third).tipDrop, rodLength / 3.0, 0.01);
}

}  // namespace
}  // namespace kalmor::test
