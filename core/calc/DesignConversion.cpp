#include "core/calc/DesignConversion.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include "core/design/DesignChecks.h"
#include "core/errors/ProgramError.h"
#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

FloatTable stretchedGuides(const FloatTable& guides, int oldLength, int newLength) {
    FloatTable stretched(newLength);
    for (int p = 0; p <= oldLength; ++p) {
        const float weight = guides.valueOr0(p);
        if (weight == 0) continue;
        float& landing = stretched[stretchedPosition(p, oldLength, newLength)];
        landing = storeFloat(static_cast<long double>(landing) + weight);
    }
    return stretched;
}

}  // namespace

int16_t stretchedPosition(int position, int oldLength, int newLength) {
    return roundToInt16(static_cast<long double>(position) * newLength / oldLength);
}

IntTable stretchedStressCurve(const IntTable& curve, int oldLength, int newLength, bool keepPositions) {
    IntTable stretched(newLength);
    // How far each landing point is from its exact place, in units of 1/oldLength cm.
    std::vector<long> offset(static_cast<std::size_t>(newLength) + 1, std::numeric_limits<long>::max());
    for (int p = 1; p < oldLength; ++p) {
        if (curve[p] == 0) continue;
        const int landing = keepPositions ? p : stretchedPosition(p, oldLength, newLength);
        if (landing <= 0 || landing >= newLength) continue;
        const long moved = keepPositions ? 0 : std::labs(static_cast<long>(p) * newLength - static_cast<long>(landing) * oldLength);
        if (moved >= offset[static_cast<std::size_t>(landing)]) continue;
        offset[static_cast<std::size_t>(landing)] = moved;
        stretched[landing] = curve[p];
    }
    stretched[0] = curve[0];
    stretched[newLength] = curve[oldLength];
    return stretched;
}

RodDesign convertedDesign(const RodDesign& design, const DesignChanges& changes) {
    checkStressCurveComplete(design);
    RodDesign converted = design;
    const int oldLength = design.rodLength;
    const int newLength = changes.rodLength.value_or(design.rodLength);
    if (newLength == 0) raiseProgramError(program_error_code::noRodLength);
    converted.rodLength = static_cast<int16_t>(newLength);
    converted.stressCurve = stretchedStressCurve(design.stressCurve, oldLength, newLength, changes.keepPositions);
    converted.guideLoads = stretchedGuides(design.guideLoads, oldLength, newLength);
    converted.ferrulePosition =
        changes.ferrulePosition.value_or(stretchedPosition(design.ferrulePosition, oldLength, newLength));
    converted.lineWeight = changes.lineWeight.value_or(design.lineWeight);
    converted.lineLength = changes.lineLength.value_or(design.lineLength);
    converted.rodName = changes.rodName.value_or(design.rodName);
    return converted;
}

}  // namespace kalmor
