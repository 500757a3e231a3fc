#include "core/numbers/Numbers.h"

#include <limits>

#include "platform/RuntimeError.h"

namespace kalmor {

void raiseOverflow() { throw RuntimeError(runtime_error_code::overflow); }

int16_t checkedInt16(long value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RuntimeError(runtime_error_code::overflow);
    return static_cast<int16_t>(value);
}

}  // namespace kalmor
