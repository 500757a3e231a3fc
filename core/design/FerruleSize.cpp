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
    int size = std::max(0, static_cast<int>(std::floor(diameter / centimetresPerSixtyFourth)));
    while (storeFloat(size * centimetresPerSixtyFourth) < diameter) ++size;
    return size;
}

}  // namespace kalmor
