#include "bench/match/StressFactor.h"

#include "bench/match/MatchRefused.h"
#include "core/design/StressPoints.h"

namespace kalmor::bench {

double StressFactor::at(double fraction) const {
    double value = 0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) value = value * fraction + *c;
    return value;
}

std::string factorFormula(int coefficientCount) {
    std::string formula = "a";
    if (coefficientCount > 1) formula += " + b·x/L";
    if (coefficientCount > 2) formula += " + c·(x/L)²";
    return formula;
}

StressFactor unitFactor(int coefficientCount) {
    StressFactor factor{std::vector<double>(static_cast<std::size_t>(coefficientCount), 0.0)};
    factor.coefficients.front() = 1;
    return factor;
}

RodDesign factoredDesign(const RodDesign& base, const StressFactor& factor) {
    RodDesign design = base;
    const int length = base.rodLength;
    for (const StressPoint& point : stressPoints(base.stressCurve, length)) {
        const long double stress = static_cast<long double>(point.stress) * factor.at(static_cast<double>(point.position) / length);
        design.stressCurve[point.position] = stressPointValue(stress).value_or(0);
        if (design.stressCurve[point.position] == 0) throw StressOutOfRange(point.position, stress);
    }
    return design;
}

}  // namespace kalmor::bench
