#pragma once
#include <cmath>
#include <numbers>

namespace kalmor::test {

// The cantilever of length L and stiffness E I under a dead load P at its free
// end, from the elliptic-integral solution of the elastica. With k^2 =
// (1 + sin phi0) / 2 (phi0 the tip angle) and sin theta0 = 1 / (k sqrt 2):
//   sqrt(P L^2 / E I) = K(k) - F(theta0, k)
//   drop / L  = 1 - 2 (E(k) - E(theta0, k)) / sqrt(P L^2 / E I)
//   reach / L = sqrt(2 sin phi0 / (P L^2 / E I))
struct EndLoadSolution {
    double tipAngle;  // rad below the horizontal
    double drop;      // share of the length
    double reach;     // share of the length
};

inline double loadParameterOfTipAngle(double tipAngle) {
    const double k = std::sqrt((1 + std::sin(tipAngle)) / 2);
    const double theta0 = std::asin(1 / (k * std::numbers::sqrt2));
    const double root = std::comp_ellint_1(k) - std::ellint_1(k, theta0);
    return root * root;
}

// The tip angle found by bisection: the load parameter grows with it on 0..pi/2.
inline EndLoadSolution endLoadSolution(double loadParameter) {
    double low = 0, high = std::numbers::pi / 2;
    for (int i = 0; i < 200 && high - low > 1e-16; ++i) {
        const double middle = (low + high) / 2;
        (loadParameterOfTipAngle(middle) < loadParameter ? low : high) = middle;
    }
    const double tipAngle = (low + high) / 2;
    const double k = std::sqrt((1 + std::sin(tipAngle)) / 2);
    const double theta0 = std::asin(1 / (k * std::numbers::sqrt2));
    const double drop = 1 - 2 * (std::comp_ellint_2(k) - std::ellint_2(k, theta0)) / std::sqrt(loadParameter);
    return {tipAngle, drop, std::sqrt(2 * std::sin(tipAngle) / loadParameter)};
}

}  // namespace kalmor::test
