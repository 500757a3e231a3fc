#include "core/calc/BoreLine.h"

#include <algorithm>

namespace kalmor {

ButtFittings buttFittings(const RodDesign& d) {
    const int butt = d.rodLength;
    const auto onTheRod = [butt](int p) { return std::clamp(p, 0, butt); };
    const int reelSeatStart = onTheRod(butt - d.reelSeatLength);
    const int handleStart = onTheRod(butt - d.reelSeatLength - d.handleLength);
    return {onTheRod(handleStart - d.swellLength), handleStart, reelSeatStart, butt};
}

std::vector<BoreStation> boreLine(const RodDesign& d) {
    std::vector<BoreStation> line;
    if (d.minWall == 0) return line;
    const int start = std::clamp<int>(d.hollowStart, 0, d.rodLength);
    const int end = buttFittings(d).swellStart;
    if (end <= start) return line;
    for (int p = start; p <= end; ++p) {
        const long double wall = d.minWall / 10.0L + (p - start) * (d.maxWall - d.minWall) / (10.0L * (end - start));
        line.push_back({p, std::max(0.0L, d.taperProfile.valueOr0(p) - 2 * wall)});
    }
    return line;
}

}  // namespace kalmor
