#pragma once
#include <cmath>
#include <functional>
#include <vector>

#include "core/deflection/DeflectionInput.h"

namespace kalmor::test {

inline constexpr double caneModulus = 450000;  // kg/cm2

// The second moment (cm^4) of a solid hexagon from the handbook form by its
// side a = d / sqrt(3): I = 5 sqrt(3) / 16 a^4 about any axis through its centre.
inline double handbookSecondMoment(double diameter) {
    const double side = diameter / std::sqrt(3.0);
    return 5.0 * std::sqrt(3.0) / 16.0 * std::pow(side, 4);
}

// The bending stiffness E I (g.cm2) of a solid hexagon.
inline double hexagonStiffness(double diameter, double modulus = caneModulus) {
    return modulus * 1000 * handbookSecondMoment(diameter);
}

// A rod of constant diameter held at its butt, weightless, without fittings.
inline deflection::DeflectionInput uniformRod(int length, double diameter) {
    deflection::DeflectionInput input;
    for (int cm = 0; cm <= length; ++cm) input.rod.profile.push_back({static_cast<double>(cm), diameter});
    input.modulus = caneModulus;
    input.clamp = length;
    return input;
}

// A rod whose diameter follows the given law at each centimetre.
inline deflection::DeflectionInput taperedRod(int length, const std::function<double(int)>& diameterAt) {
    deflection::DeflectionInput input = uniformRod(length, 1);
    for (int cm = 0; cm <= length; ++cm) input.rod.profile[static_cast<std::size_t>(cm)].diameter = diameterAt(cm);
    return input;
}

}  // namespace kalmor::test
