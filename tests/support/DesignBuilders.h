#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/design/RodDesign.h"

namespace kalmor::test {

// Designs made for one check, with no numbers of their own: what a test
// expects of them it derives by hand from the values it gives.

// A rod of `length` cm whose profile is diameterAt(p) in cm, with no fittings.
inline void makeProfile(RodDesign& design, int16_t length, const std::function<float(int)>& diameterAt) {
    changeRodLength(design, length);
    design.taperProfile.recreate(length);
    for (int p = 0; p <= length; ++p) design.taperProfile[p] = diameterAt(p);
    design.swellLength = design.handleLength = design.reelSeatLength = 0;
}

// A stress curve table 0..length holding only the given points.
inline void makeStressCurve(RodDesign& design, int16_t length, std::initializer_list<std::pair<int, int16_t>> points) {
    design.rodLength = length;
    design.stressCurve.recreate(length);
    for (const auto& [position, stress] : points) design.stressCurve[position] = stress;
}

}  // namespace kalmor::test
