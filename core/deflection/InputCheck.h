#pragma once
#include <stdexcept>

#include "core/deflection/DeflectionInput.h"

namespace kalmor::deflection {

// An input the rod cannot be bent with, and why (French).
class Unbendable : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws Unbendable for a rod that cannot be described: fewer than two
// profile points, a profile not starting at the tip or going back, a number
// that is not finite, a density, point load or wall below 0, a bore without a
// wall.
void checkRodBody(const RodBody& rod);

// The same for an input without a solution: besides the rod's own faults, a
// clamp outside 0 < clamp <= length, a modulus not above 0, a diameter not
// above 0 or above a metre between the tip and the clamp.
void checkDeflectionInput(const DeflectionInput& input);

}  // namespace kalmor::deflection
