#pragma once
#include "platform/Clock.h"

namespace kalmor {

// The wall clock: seconds since local midnight, to the microsecond or better.
class RealClock : public Clock {
public:
    double secondsSinceMidnight() override;
};

}  // namespace kalmor
