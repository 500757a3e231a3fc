#include "core/design/GuideList.h"

namespace kalmor {

std::vector<Guide> listGuides(const RodDesign& design) {
    std::vector<Guide> guides;
    for (int p = 0; p <= design.rodLength; ++p) {
        const float weight = design.guideLoads.valueOr0(p);
        if (weight != 0) guides.push_back({static_cast<int16_t>(p), weight});
    }
    return guides;
}

std::vector<GuideCell> guideCells(int guideCount, int cellCount) {
    std::vector<GuideCell> cells;
    if (guideCount <= cellCount) {
        for (int i = 0; i < guideCount; ++i) cells.push_back({i, 0});
        return cells;
    }
    const int leading = cellCount - 2;
    for (int i = 0; i < leading; ++i) cells.push_back({i, 0});
    cells.push_back({-1, guideCount - leading - 1});
    cells.push_back({guideCount - 1, 0});
    return cells;
}

}  // namespace kalmor
