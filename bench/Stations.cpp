#include "bench/Stations.h"

#include "core/numbers/Interpolation.h"
#include "core/numbers/Numbers.h"
#include "core/numbers/Units.h"

namespace kalmor::bench {

std::vector<Station> stationsOf(const RodDesign& design, int step) {
    std::vector<Station> stations;
    const int length = design.rodLength;
    for (int p = 0; p <= length; p += step)
        stations.push_back({static_cast<long double>(p), design.taperProfile.valueOr0(p), design.stressPerCm.valueOr0(p)});
    if (length % step != 0)
        stations.push_back(
            {static_cast<long double>(length), design.taperProfile.valueOr0(length), design.stressPerCm.valueOr0(length)});
    return stations;
}

std::vector<Station> stationsOf(const RodDesign& design, StationStep step) {
    if (step.unit == StepUnit::cm) return stationsOf(design, step.every);
    std::vector<Station> stations;
    const auto stressAt = [&design](long double position) {
        return roundToInt16(
            linearBetweenSamples([&design](long i) -> long double { return design.stressPerCm.valueOr0(i); }, position));
    };
    for (const long double p : positionsEveryInch(step.every, design.rodLength))
        stations.push_back({p, diameterAt(design, p).value_or(0), stressAt(p)});
    if (stations.empty() || stations.back().positionCm < design.rodLength)
        stations.push_back({static_cast<long double>(design.rodLength), design.taperProfile.valueOr0(design.rodLength),
                            design.stressPerCm.valueOr0(design.rodLength)});
    return stations;
}

std::vector<long double> positionsEveryCm(int step, int lengthCm) {
    std::vector<long double> positions;
    for (int p = 0; p <= lengthCm; p += step) positions.push_back(p);
    return positions;
}

std::vector<long double> positionsEveryInch(int stepInches, int lengthCm) {
    std::vector<long double> positions;
    for (int k = 0; k * stepInches * centimetresPerInch <= lengthCm; ++k)
        positions.push_back(k * stepInches * centimetresPerInch);
    return positions;
}

std::optional<long double> diameterAt(const RodDesign& design, long double positionCm) {
    if (!(positionCm >= 0) || positionCm > design.rodLength) return std::nullopt;
    return linearBetweenSamples([&design](long i) -> long double { return design.taperProfile.valueOr0(i); }, positionCm);
}

}  // namespace kalmor::bench
