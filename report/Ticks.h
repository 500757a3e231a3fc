#pragma once
#include <string>
#include <vector>

namespace kalmor::report {

// Round tick values for an axis: steps of 1, 2 or 5 times a power of ten,
// about wanted of them between low and high (both included when they fall on a step).
struct Ticks {
    double step;
    std::vector<double> values;
};
Ticks ticksBetween(double low, double high, int wanted);
// The multiples of a step between low and high.
Ticks ticksEvery(double low, double high, double step);

// A tick value as its label: no decimals for a whole step, as many as the step needs otherwise.
std::string tickLabel(double value, double step);

}  // namespace kalmor::report
