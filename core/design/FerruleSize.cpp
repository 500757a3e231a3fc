#include "core/design/FerruleSize.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

constexpr long double centimetresPerSixtyFourth = 2.54L / 64;

}  // namespace

int ferruleSixtyFourths(float diameter) {
    int size = std::max(0, static_cast<int>(std::floor(diameter / centimetresPerSixtyFourth)));
    while (storeFloat(size * centimetresPerSixtyFourth) < diameter) ++size;
    return size;
}

}  // namespace kalmor
