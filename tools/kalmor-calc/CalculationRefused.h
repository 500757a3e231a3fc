#pragma once
#include <stdexcept>

namespace kalmor::calc {

// A calculation that the design or the loads asked of it cannot give, with a
// French message saying why (exit status 1, as a refused design).
class CalculationRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kalmor::calc
