#pragma once
#include "core/deflection/DeflectionInput.h"

namespace kalmor::deflection {

// Throws std::invalid_argument (a French message) for an input without a
// solution: fewer than two diameters, a clamp outside 0 < clamp <= length, a
// modulus or section constant not above 0, a diameter not above 0 or above a
// metre between the tip and the clamp, segment weights not one a centimetre, a weight or a wall
// below 0, a number that is not finite.
void checkDeflectionInput(const DeflectionInput& input);

}  // namespace kalmor::deflection
