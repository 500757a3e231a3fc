#pragma once

namespace kalmor {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
};

}  // namespace kalmor
