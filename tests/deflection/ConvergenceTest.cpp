// The error of the Runge-Kutta integration against the step: a fourth-order
// method divides it by about 16 each time the step is halved, down to the
// rounding of the shooting.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "core/deflection/DeflectionSolver.h"
#include "tests/deflection/ClosedFormCantilever.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

// A row of the table; the first step has no ratio to the one before.
std::string tableRow(double step, double error, double previousError) {
    char row[96];
    if (previousError > 0)
        std::snprintf(row, sizeof row, "  %9.5f cm  %12.3e cm  %8.2f  %6.2f\n", step, error, previousError / error,
                      std::log2(previousError / error));
    else
        std::snprintf(row, sizeof row, "  %9.5f cm  %12.3e cm\n", step, error);
    return row;
}

TEST(Convergence, HalvingTheStepDividesTheErrorBySixteen) {
    // A short rod, so that a step of 1 cm is coarse; the thirds fall on whole
    // centimetres, so each halving halves every step.
    constexpr int length = 12;
    constexpr double diameter = 0.2, alpha = 5;
    deflection::DeflectionSolver solver(uniformRod(length, diameter));
    const double load = alpha * hexagonStiffness(diameter) / (length * length);
    const double exact = endLoadSolution(alpha).drop * length;

    std::string table = "       step     error of the tip drop   ratio   order\n";
    double previous = 0;
    int ratiosChecked = 0;
    for (double step = 1; step >= 1.0 / 32; step /= 2) {
        const auto bent = solver.solveWithStep(load, step);
        ASSERT_TRUE(bent.has_value()) << step;
        EXPECT_EQ(bent->step, step);
        const double error = std::fabs(bent->tipDrop - exact);
        table += tableRow(step, error, previous);
        // From a quarter centimetre on the error is in its asymptotic range;
        // below 5e-11 cm the rounding of the shooting takes over.
        if (step <= 0.25 && error > 5e-11) {
            EXPECT_GT(previous / error, 11) << step;
            EXPECT_LT(previous / error, 20) << step;
            ++ratiosChecked;
        }
        previous = error;
    }
    EXPECT_GE(ratiosChecked, 3);
    std::cout << table;
    RecordProperty("ConvergenceTable", table);
}

TEST(Convergence, TheSolutionIsOneThatHalvingTheStepNoLongerMoves) {
    deflection::DeflectionInput input = taperedRod(240, [](int cm) { return 0.15 + 0.0033 * cm; });
    input.clamp = 200;
    deflection::DeflectionSolver solver(input);
    for (const double load : {5.0, 60.0, 400.0}) {
        const deflection::BentShape bent = solver.solve(load);
        const auto finer = solver.solveWithStep(load, bent.step / 2);
        ASSERT_TRUE(finer.has_value());
        EXPECT_LT(std::hypot(finer->tipDrop - bent.tipDrop, finer->tipReach - bent.tipReach), 1e-6 * input.clamp) << load;
        EXPECT_LE(bent.step, 0.5);
    }
}

}  // namespace
}  // namespace kalmor::test
