#include "core/design/StressPoints.h"

#include <algorithm>
#include <cmath>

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

std::optional<int16_t> stressPointValue(long double stress) {
    if (!std::isfinite(stress)) return std::nullopt;
    const long double rounded = roundHalfEven(stress);
    if (rounded < lowestPointStress || rounded > highestPointStress) return std::nullopt;
    return static_cast<int16_t>(rounded);
}

int16_t stressInOunces(int16_t kgPerCm2) {
    return roundToInt16(static_cast<long double>(kgPerCm2) * static_cast<long double>(ouncesPerKilogram));
}

}  // namespace kalmor
