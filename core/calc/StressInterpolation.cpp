#include "core/calc/StressInterpolation.h"

#include "core/numbers/Numbers.h"

namespace kalmor {

void interpolateStressCurve(RodDesign& design) {
    const int length = design.rodLength;
    const IntTable& curve = design.stressCurve;
    IntTable& stress = design.stressPerCm;
    stress.recreate(length);
    int previousPosition = 0;
    int previousValue = curve[0];
    for (int i = 1; i <= length; ++i) {
        const int current = curve[i];
        if (current == 0) continue;
        for (int j = previousPosition; j <= i; ++j)
            stress[j] = roundToInt16(previousValue - static_cast<long double>(j - previousPosition) *
                                                         (current - previousValue) / (previousPosition - i));
        previousValue = current;
        previousPosition = i;
    }
}

}  // namespace kalmor
