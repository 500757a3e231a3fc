#include "tools/kalmor-calc/report/Ticks.h"

#include <cmath>
#include <cstdio>

namespace kalmor::calc::report {

Ticks ticksBetween(double low, double high, int wanted) {
    Ticks ticks{1, {}};
    if (!(high > low) || wanted < 1) return ticks;
    const double rough = (high - low) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
        ticks.step = multiple * power;
        if (ticks.step >= rough) break;
    }
    const double first = std::ceil(low / ticks.step - 1e-9);
    for (double k = first; k * ticks.step <= high + ticks.step * 1e-9; ++k) ticks.values.push_back(k * ticks.step);
    return ticks;
}

std::string tickLabel(double value, double step) {
    int decimals = 0;
    while (decimals < 6 && std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value == 0 ? 0.0 : value);
    return buffer;
}

}  // namespace kalmor::calc::report
