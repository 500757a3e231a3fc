#pragma once
#include <cmath>
#include <functional>
#include <vector>

#include "core/deflection/DeflectionInput.h"

namespace kalmor::test {

inline constexpr double caneModulus = 450000;  // kg/cm2
inline constexpr double stressSection = 120;

// The bending stiffness E I (g.cm2) of a solid hexagon, from the handbook
// form by its side a = d / sqrt(3): I = 5 sqrt(3) / 16 a^4 about any axis
// through its centre.
inline double hexagonStiffness(double diameter, double modulus = caneModulus) {
    const double side = diameter / std::sqrt(3.0);
    const double secondMoment = 5.0 * std::sqrt(3.0) / 16.0 * std::pow(side, 4);
    return modulus * 1000 * secondMoment;
}

// A rod of constant diameter held at its butt, weightless, without fittings.
inline deflection::DeflectionInput uniformRod(int length, double diameter) {
    deflection::DeflectionInput input;
    input.diameters.assign(static_cast<std::size_t>(length) + 1, diameter);
    input.modulus = caneModulus;
    input.clamp = length;
    input.sectionConstant = stressSection;
    return input;
}

// A rod whose diameter follows the given law at each centimetre.
inline deflection::DeflectionInput taperedRod(int length, const std::function<double(int)>& diameterAt) {
    deflection::DeflectionInput input = uniformRod(length, 1);
    for (int cm = 0; cm <= length; ++cm) input.diameters[static_cast<std::size_t>(cm)] = diameterAt(cm);
    return input;
}

}  // namespace kalmor::test
