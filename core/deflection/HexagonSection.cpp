#include "core/deflection/HexagonSection.h"

#include <cmath>

namespace kalmor::deflection {

double hexagonSecondMoment(double diameter) {
    const double squared = diameter * diameter;
    return 5.0 * std::sqrt(3.0) / 144.0 * squared * squared;
}

double hexagonTubeSecondMoment(double diameter, double wall) {
    const double inner = diameter - 2 * wall;
    if (inner <= 0) return hexagonSecondMoment(diameter);
    return hexagonSecondMoment(diameter) - hexagonSecondMoment(inner);
}

}  // namespace kalmor::deflection
