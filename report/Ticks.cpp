#include "report/Ticks.h"

#include <cmath>

#include "core/numbers/DecimalText.h"

namespace kalmor::report {

Ticks ticksBetween(double low, double high, int wanted) {
    if (!(high > low) || wanted < 1) return {1, {}};
    const double rough = (high - low) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
        step = multiple * power;
        if (step >= rough) break;
    }
    return ticksEvery(low, high, step);
}

Ticks ticksEvery(double low, double high, double step) {
    Ticks ticks{step, {}};
    if (!(high > low) || !(step > 0)) return ticks;
    const double first = std::ceil(low / step - 1e-9);
    for (double k = first; k * step <= high + step * 1e-9; ++k) ticks.values.push_back(k * step);
    return ticks;
}

std::string tickLabel(double value, double step) {
    int decimals = 0;
    while (decimals < 6 && std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return fixedDecimals(value == 0 ? 0.0 : value, decimals);
}

}  // namespace kalmor::report
