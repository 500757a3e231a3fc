#include "core/design/GuideSeries.h"

#include "core/numbers/Numbers.h"

namespace kalmor {

float guideSeriesIncrement(int16_t count, int16_t first, int16_t last) {
    // The product and the difference are 16-bit integer arithmetic.
    const int16_t product = checkedInt16(static_cast<long>(count) * first);
    const int16_t difference = checkedInt16(static_cast<long>(last) - product);
    const long double divisor = static_cast<long double>(count) * (count - 1);
    return storeFloat(difference / divisor);
}

std::vector<int16_t> guideSeriesPositions(int16_t count, int16_t first, int16_t last) {
    const long double k = guideSeriesIncrement(count, first, last);
    std::vector<int16_t> positions;
    for (int i = 1; i <= count; ++i) positions.push_back(roundToInt16(i * (first + (i - 1) * k)));
    return positions;
}

}  // namespace kalmor
