#include "bench/match/DampedLeastSquares.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kalmor::bench {
namespace {

constexpr double firstDamping = 1e-3;
constexpr double leastDamping = 1e-9;
constexpr double mostDamping = 1e6;
constexpr double leastGain = 1e-4;  // of the sum of squares, for a step to count

double sumOfSquares(const std::vector<double>& residuals) {
    double sum = 0;
    for (const double r : residuals) sum += r * r;
    return sum;
}

double largest(const std::vector<double>& residuals) {
    double most = 0;
    for (const double r : residuals) most = std::max(most, std::fabs(r));
    return most;
}

Eigen::VectorXd vectorOf(const std::vector<double>& values) {
    return Eigen::Map<const Eigen::VectorXd>(values.data(), static_cast<Eigen::Index>(values.size()));
}

Eigen::MatrixXd matrixOf(const Jacobian& rows) {
    Eigen::MatrixXd matrix(static_cast<Eigen::Index>(rows.size()), static_cast<Eigen::Index>(rows.front().size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j) matrix(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = rows[i][j];
    return matrix;
}

// The step of (J'J + damping diag(J'J)) step = -J'r, solved as the least
// squares problem [J; sqrt(damping D)] step = [-r; 0].
Eigen::VectorXd dampedStep(const Eigen::MatrixXd& jacobian, const Eigen::VectorXd& residuals, double damping) {
    const Eigen::Index rows = jacobian.rows(), columns = jacobian.cols();
    Eigen::VectorXd scale = jacobian.colwise().squaredNorm().transpose();
    const double floor = std::max(scale.maxCoeff(), 1.0) * 1e-12;
    scale = scale.cwiseMax(floor);
    Eigen::MatrixXd system(rows + columns, columns);
    system << jacobian, Eigen::MatrixXd((scale * damping).cwiseSqrt().asDiagonal());
    Eigen::VectorXd right = Eigen::VectorXd::Zero(rows + columns);
    right.head(rows) = -residuals;
    return system.colPivHouseholderQr().solve(right);
}

}  // namespace

Jacobian differenceJacobian(const ResidualFunction& function, const std::vector<double>& parameters,
                            const std::vector<double>& residuals, double step) {
    Jacobian jacobian(residuals.size(), std::vector<double>(parameters.size(), 0.0));
    for (std::size_t j = 0; j < parameters.size(); ++j) {
        for (const double signedStep : {step, -step}) {
            std::vector<double> trial = parameters;
            trial[j] += signedStep;
            const std::optional<std::vector<double>> moved = function(trial);
            if (!moved) continue;
            for (std::size_t i = 0; i < residuals.size(); ++i) jacobian[i][j] = ((*moved)[i] - residuals[i]) / signedStep;
            break;
        }
    }
    return jacobian;
}

std::vector<double> parameterSpread(const Jacobian& jacobian, double error) {
    const Eigen::MatrixXd matrix = matrixOf(jacobian);
    const Eigen::MatrixXd normal = matrix.transpose() * matrix;
    const Eigen::FullPivLU<Eigen::MatrixXd> lu(normal);
    std::vector<double> spread(static_cast<std::size_t>(matrix.cols()), HUGE_VAL);
    if (!lu.isInvertible()) return spread;
    const Eigen::MatrixXd inverse = lu.inverse();
    for (Eigen::Index j = 0; j < matrix.cols(); ++j) spread[static_cast<std::size_t>(j)] = error * std::sqrt(inverse(j, j));
    return spread;
}

LeastSquaresResult dampedLeastSquares(const ResidualFunction& residuals, std::vector<double> start,
                                      const LeastSquaresSettings& settings, const IterationListener& listener) {
    LeastSquaresResult result;
    const std::optional<std::vector<double>> first = residuals(start);
    if (!first) throw std::invalid_argument("le point de départ est refusé");
    result.parameters = std::move(start);
    result.residuals = *first;
    double cost = sumOfSquares(result.residuals);
    double damping = firstDamping;
    while (true) {
        if (largest(result.residuals) <= settings.tolerance) {
            result.end = LeastSquaresEnd::withinTolerance;
            return result;
        }
        if (result.iterations >= settings.maxIterations) {
            result.end = LeastSquaresEnd::iterationLimit;
            return result;
        }
        ++result.iterations;
        const Eigen::MatrixXd jacobian =
            matrixOf(differenceJacobian(residuals, result.parameters, result.residuals, settings.differenceStep));
        const Eigen::VectorXd current = vectorOf(result.residuals);
        bool gained = false;
        for (; damping <= mostDamping; damping *= 10) {
            const Eigen::VectorXd step = dampedStep(jacobian, current, damping);
            std::vector<double> trial = result.parameters;
            for (std::size_t j = 0; j < trial.size(); ++j) trial[j] += step(static_cast<Eigen::Index>(j));
            const std::optional<std::vector<double>> tried = residuals(trial);
            if (!tried) continue;
            const double trialCost = sumOfSquares(*tried);
            if (!(trialCost < cost)) continue;
            gained = cost - trialCost > leastGain * cost;
            result.parameters = std::move(trial);
            result.residuals = *tried;
            cost = trialCost;
            damping = std::max(damping / 10, leastDamping);
            break;
        }
        if (listener) listener(result.iterations, largest(result.residuals));
        if (!gained && largest(result.residuals) > settings.tolerance) {
            result.end = LeastSquaresEnd::stalled;
            return result;
        }
    }
}

}  // namespace kalmor::bench
