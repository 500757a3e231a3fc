#pragma once
#include <stdexcept>

#include "core/deflection/DeflectionInput.h"

namespace kalmor::deflection {

// An input the rod cannot be bent with, and why (French).
class Unbendable : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws Unbendable for an input without a
// solution: fewer than two diameters, a clamp outside 0 < clamp <= length, a
// modulus or section constant not above 0, a diameter not above 0 or above a
// metre between the tip and the clamp, segment weights not one a centimetre, a weight or a wall
// below 0, a number that is not finite.
void checkDeflectionInput(const DeflectionInput& input);

}  // namespace kalmor::deflection
