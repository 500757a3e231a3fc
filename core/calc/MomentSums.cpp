#include "core/calc/MomentSums.h"

#include <cmath>
#include <limits>

namespace kalmor {

bool momentSumsStayInFloatRange(int length, long double largestLoad, long double impactFactor) {
    const long double terms = length + 1.0L;
    const long double largestSum = terms * terms * largestLoad * std::fabs(impactFactor);
    return largestSum <= std::numeric_limits<float>::max() / 2.0L;
}

}  // namespace kalmor
