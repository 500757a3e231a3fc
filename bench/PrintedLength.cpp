#include "bench/PrintedLength.h"

#include <cstdio>
#include <cstdlib>

#include "core/numbers/DecimalText.h"

namespace kalmor::bench {
namespace {

// The printed value as a whole number of its last decimal places.
long long printedUnits(long double centimetres, PrintedUnit unit) {
    std::string text = printedLength(centimetres, unit);
    std::erase(text, '.');
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

std::string printedLength(long double centimetres, PrintedUnit unit) {
    return fixedDecimals(unit.fromCentimetres(centimetres), unit.decimals);
}

std::string printedDifference(long double aCentimetres, long double bCentimetres, PrintedUnit unit) {
    const long long difference = printedUnits(bCentimetres, unit) - printedUnits(aCentimetres, unit);
    long long scale = 1;
    for (int i = 0; i < unit.decimals; ++i) scale *= 10;
    const long long magnitude = std::llabs(difference);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%0*lld", difference < 0 ? "-" : difference > 0 ? "+" : "",
                  magnitude / scale, unit.decimals, magnitude % scale);
    return buffer;
}

std::vector<NamedUnit> shownUnitsOf(Units units) {
    std::vector<NamedUnit> shown;
    if (units != Units::in) shown.push_back({"mm", millimetres});
    if (units != Units::mm) shown.push_back({"in", inches});
    return shown;
}

}  // namespace kalmor::bench
