#include "core/deflection/HexagonSection.h"

#include <cmath>

namespace kalmor::deflection {
namespace {

double fourthPower(double x) {
    const double squared = x * x;
    return squared * squared;
}

}  // namespace

double hexagonSecondMoment(double diameter, double inner) {
    return 5.0 * std::sqrt(3.0) / 144.0 * (fourthPower(diameter) - fourthPower(inner));
}

double hexagonArea(double diameter, double inner) {
    return std::sqrt(3.0) / 2 * (diameter * diameter - inner * inner);
}

double hexagonPerimeter(double diameter) { return 2 * std::sqrt(3.0) * diameter; }

double fibreStressPerMoment(double diameter, double inner) {
    constexpr double gramsPerKilogram = 1000;
    return diameter / 2 / hexagonSecondMoment(diameter, inner) / gramsPerKilogram;
}

}  // namespace kalmor::deflection
