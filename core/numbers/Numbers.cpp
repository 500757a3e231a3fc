#include "core/numbers/Numbers.h"

#include <cmath>
#include <limits>

#include "platform/RuntimeError.h"

namespace kalmor {

long double roundHalfEven(long double value) {
    const long double down = std::floor(value);
    const long double fraction = value - down;
    if (fraction > 0.5L) return down + 1;
    if (fraction < 0.5L) return down;
    return std::fmod(down, 2.0L) == 0 ? down : down + 1;
}

int16_t roundToInt16(long double value) {
    if (std::isnan(value)) throw RuntimeError(runtime_error_code::overflow);
    const long double rounded = roundHalfEven(value);
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
        throw RuntimeError(runtime_error_code::overflow);
    return static_cast<int16_t>(rounded);
}

float storeFloat(long double value) {
    if (std::isnan(value)) throw RuntimeError(runtime_error_code::overflow);
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        throw RuntimeError(runtime_error_code::overflow);
    if (std::isinf(value)) throw RuntimeError(runtime_error_code::overflow);
    return static_cast<float>(value);
}

int16_t checkedInt16(long value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RuntimeError(runtime_error_code::overflow);
    return static_cast<int16_t>(value);
}

}  // namespace kalmor
