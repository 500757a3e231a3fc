// The damped least squares of the match on functions whose answers are known
// in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "bench/match/DampedLeastSquares.h"

namespace kalmor::bench {
namespace {

// Rosenbrock's valley as two residuals: the only zero is at (1, 1).
std::optional<std::vector<double>> rosenbrock(const std::vector<double>& p) {
    return std::vector<double>{10 * (p[1] - p[0] * p[0]), 1 - p[0]};
}

TEST(DampedLeastSquares, FollowsRosenbrocksValleyToItsZero) {
    int calls = 0, last = 0;
    const LeastSquaresResult result =
        dampedLeastSquares(rosenbrock, {-1.2, 1}, {50, 1e-8, 1e-7}, [&](int iteration, double largest) {
            ++calls;
            EXPECT_EQ(iteration, calls);
            EXPECT_GE(largest, 0);
            last = iteration;
        });
    EXPECT_EQ(result.end, LeastSquaresEnd::withinTolerance);
    EXPECT_NEAR(result.parameters[0], 1, 1e-7);
    EXPECT_NEAR(result.parameters[1], 1, 1e-7);
    EXPECT_LE(result.iterations, 50);
    EXPECT_EQ(last, result.iterations);
}

TEST(DampedLeastSquares, DifferencesBackwardWhereForwardIsRefused) {
    // r = (x^2, 3y), refused for y > 1: at (2, 1) the y column is a backward difference.
    const auto residuals = [](const std::vector<double>& p) -> std::optional<std::vector<double>> {
        if (p[1] > 1) return std::nullopt;
        return std::vector<double>{p[0] * p[0], 3 * p[1]};
    };
    const Jacobian jacobian = differenceJacobian(residuals, {2, 1}, {4, 3}, 1e-3);
    EXPECT_NEAR(jacobian[0][0], 4 + 1e-3, 1e-9);  // ((2.001)^2 - 4) / 0.001
    EXPECT_DOUBLE_EQ(jacobian[1][0], 0);
    EXPECT_DOUBLE_EQ(jacobian[0][1], 0);
    EXPECT_NEAR(jacobian[1][1], 3, 1e-9);
    const auto nowhere = [](const std::vector<double>& p) -> std::optional<std::vector<double>> {
        if (p[0] != 0) return std::nullopt;
        return std::vector<double>{p[0]};
    };
    EXPECT_DOUBLE_EQ(differenceJacobian(nowhere, {0}, {0}, 0.1)[0][0], 0);
}

// The spread of a straight line's coefficients fitted to points each off by
// sigma: var(slope) = sigma^2 / Sxx, var(intercept) = sigma^2 (1/n + mean^2 / Sxx).
TEST(ParameterSpread, IsThatOfTheLeastSquaresLine) {
    const double xs[] = {0, 1, 2, 3, 5};
    Jacobian jacobian;
    double mean = 0, sxx = 0;
    for (const double x : xs) {
        jacobian.push_back({1, x});
        mean += x / 5;
    }
    for (const double x : xs) sxx += (x - mean) * (x - mean);
    const std::vector<double> spread = parameterSpread(jacobian, 0.01);
    EXPECT_NEAR(spread[0], 0.01 * std::sqrt(1.0 / 5 + mean * mean / sxx), 1e-12);
    EXPECT_NEAR(spread[1], 0.01 / std::sqrt(sxx), 1e-12);
    // Two columns alike: neither coefficient is determined.
    const std::vector<double> none = parameterSpread({{1, 2}, {2, 4}}, 0.01);
    EXPECT_TRUE(std::isinf(none[0]));
    EXPECT_TRUE(std::isinf(none[1]));
}

// A straight line through five points that no line holds: the normal
// equations of the fit, solved by hand, give the answer.
TEST(DampedLeastSquares, GivesTheLeastSquaresLineOfPointsNoLineHolds) {
    const double xs[] = {0, 1, 2, 3, 4}, ys[] = {1.0, 2.9, 5.2, 6.8, 9.3};
    const auto residuals = [&](const std::vector<double>& p) -> std::optional<std::vector<double>> {
        std::vector<double> r;
        for (int i = 0; i < 5; ++i) r.push_back(p[0] + p[1] * xs[i] - ys[i]);
        return r;
    };
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < 5; ++i) {
        sx += xs[i];
        sy += ys[i];
        sxx += xs[i] * xs[i];
        sxy += xs[i] * ys[i];
    }
    const double slope = (5 * sxy - sx * sy) / (5 * sxx - sx * sx), intercept = (sy - slope * sx) / 5;
    const LeastSquaresResult result = dampedLeastSquares(residuals, {0, 0}, {50, 1e-4, 1e-3});
    EXPECT_EQ(result.end, LeastSquaresEnd::stalled);
    EXPECT_NEAR(result.parameters[0], intercept, 1e-3);
    EXPECT_NEAR(result.parameters[1], slope, 1e-3);
    EXPECT_NEAR(result.residuals[2], intercept + 2 * slope - 5.2, 1e-3);
}

// A residual refused beyond x = 0.5 while its zero is at 0.7: the search
// comes up against the edge and stops there.
TEST(DampedLeastSquares, StopsAtTheEdgeOfWhatItMayTry) {
    int refused = 0;
    const auto residuals = [&](const std::vector<double>& p) -> std::optional<std::vector<double>> {
        if (p[0] > 0.5) {
            ++refused;
            return std::nullopt;
        }
        return std::vector<double>{p[0] - 0.7};
    };
    const LeastSquaresResult result = dampedLeastSquares(residuals, {0}, {50, 1e-4, 1e-2});
    EXPECT_EQ(result.end, LeastSquaresEnd::stalled);
    EXPECT_LE(result.parameters[0], 0.5);
    EXPECT_GT(result.parameters[0], 0.49);
    EXPECT_GT(refused, 0);
}

// A staircase of steps of 1e-3: the zero of the smooth line is between two
// stairs, so the search ends stalled on the nearer stair, never on a farther one.
TEST(DampedLeastSquares, EndsOnTheNearestStairOfAStaircase) {
    const auto residuals = [](const std::vector<double>& p) -> std::optional<std::vector<double>> {
        return std::vector<double>{std::round(p[0] * 1000) / 1000 - 0.3337};
    };
    const LeastSquaresResult result = dampedLeastSquares(residuals, {1}, {50, 1e-5, 1e-2});
    EXPECT_EQ(result.end, LeastSquaresEnd::stalled);
    EXPECT_NEAR(result.residuals[0], 0.334 - 0.3337, 1e-12);
}

TEST(DampedLeastSquares, StopsAtItsIterationLimit) {
    const LeastSquaresResult result = dampedLeastSquares(rosenbrock, {-1.2, 1}, {3, 1e-8, 1e-7});
    EXPECT_EQ(result.end, LeastSquaresEnd::iterationLimit);
    EXPECT_EQ(result.iterations, 3);
}

TEST(DampedLeastSquares, RefusesAStartItCannotEvaluate) {
    const auto never = [](const std::vector<double>&) -> std::optional<std::vector<double>> { return std::nullopt; };
    EXPECT_THROW(dampedLeastSquares(never, {1}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace kalmor::bench
