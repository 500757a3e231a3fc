#pragma once
#include <functional>
#include <optional>
#include <vector>

namespace kalmor::bench {

// The residuals of a trial of the parameters, or none when the trial is
// refused (a curve that cannot be, a measure that does not exist).
using ResidualFunction = std::function<std::optional<std::vector<double>>(const std::vector<double>&)>;

struct LeastSquaresSettings {
    int maxIterations = 50;
    double tolerance = 1e-4;       // every residual at most this: the end
    double differenceStep = 1e-2;  // of each parameter, for the Jacobian
};

enum class LeastSquaresEnd {
    withinTolerance,  // every residual within the tolerance
    stalled,          // no step lowers the sum of squares by more than a ten-thousandth of it
    iterationLimit,
};

struct LeastSquaresResult {
    std::vector<double> parameters;
    std::vector<double> residuals;
    int iterations = 0;  // Jacobians computed
    LeastSquaresEnd end = LeastSquaresEnd::iterationLimit;
};

// Called after each iteration with its number and the largest residual.
using IterationListener = std::function<void(int iteration, double largestResidual)>;

// Levenberg-Marquardt with Marquardt's scaling: each iteration a forward-
// difference Jacobian (a backward difference where the forward trial is
// refused), then steps from the damped normal equations, the damping raised
// tenfold on a step that is refused or does not lower the sum of squares and
// lowered tenfold on one that does. The start must not be refused
// (std::invalid_argument). A function that is piecewise constant at a scale
// finer than the difference step (a curve in whole kg/cm2) ends stalled once
// no step changes it for the better.
LeastSquaresResult dampedLeastSquares(const ResidualFunction& residuals, std::vector<double> start,
                                      const LeastSquaresSettings& settings, const IterationListener& listener = {});

// d residual / d parameter, one row a residual: forward differences of `step`,
// backward where the forward trial is refused, a column of zeros for a
// parameter that cannot move either way. `residuals` are those at `parameters`.
using Jacobian = std::vector<std::vector<double>>;
Jacobian differenceJacobian(const ResidualFunction& function, const std::vector<double>& parameters,
                            const std::vector<double>& residuals, double step);

// How far each parameter moves (a standard deviation, to first order) when
// every residual is off by `error`, independently of the others:
// error * sqrt(diag((J'J)^-1)); infinite for a parameter that the residuals
// do not determine.
std::vector<double> parameterSpread(const Jacobian& jacobian, double error);

}  // namespace kalmor::bench
