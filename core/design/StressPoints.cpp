#include "core/design/StressPoints.h"

#include <algorithm>

#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {
constexpr float ouncesPerKilogram = 0.2276f;
}  // namespace

std::vector<StressPoint> stressPoints(const IntTable& curve, int lastPosition) {
    std::vector<StressPoint> points;
    const int last = std::min(lastPosition, curve.upperBound());
    for (int position = 0; position <= last; ++position)
        if (curve[position] != 0) points.push_back({static_cast<int16_t>(position), curve[position]});
    return points;
}

int16_t stressInOunces(int16_t kgPerCm2) {
    return roundToInt16(static_cast<long double>(kgPerCm2) * static_cast<long double>(ouncesPerKilogram));
}

}  // namespace kalmor
