#include "core/design/FerruleSize.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/Numbers.h"
#include "core/numbers/Units.h"

namespace kalmor {
namespace {

constexpr long double centimetresPerSixtyFourth = centimetresPerInch / 64;

}  // namespace

int ferruleSixtyFourths(float diameter) {
    // The whole 64ths below the diameter, then at most two steps up to the
    // first one not below it as a float; beyond 16 bits (or not a number) it
    // is run-time error 6, as every count of the program.
    const long double below = std::floor(diameter / centimetresPerSixtyFourth);
    int size = roundToInt16(std::max(below, 0.0L));
    while (storeFloat(size * centimetresPerSixtyFourth) < diameter) size = checkedInt16(size + 1);
    return size;
}

std::string ferruleSizeText(int sixtyFourths) { return std::to_string(sixtyFourths) + "/64"; }

}  // namespace kalmor
