#include "core/design/RodDesign.h"

#include <algorithm>

namespace kalmor {

void createStartupTables(RodDesign& design) {
    recreateTable(design.guideLoads, 1);
    recreateTable(design.stressPerCm, design.rodLength);
    recreateTable(design.stressCurve, 1);
    recreateTable(design.taperProfile, 1);
}

void changeRodLength(RodDesign& design, int16_t newLength) {
    const int current = design.rodLength;
    int lo = std::min<int>(current, newLength);
    const int hi = std::max<int>(current, newLength);
    if (lo == 0) lo = 1;

    FloatTable guides(hi);
    IntTable stress(hi);
    for (int i = 0; i <= lo; ++i) {
        if (design.guideLoads.contains(i)) guides[i] = design.guideLoads[i];
        if (design.stressCurve.contains(i)) stress[i] = design.stressCurve[i];
    }
    design.guideLoads = std::move(guides);
    design.stressCurve = std::move(stress);
    design.rodLength = newLength;
}

}  // namespace kalmor
