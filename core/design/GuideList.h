#pragma once
#include <cstdint>
#include <vector>

#include "core/design/RodDesign.h"

namespace kalmor {

// The most guides the form and the guide series put on a rod: the form's guide
// row (cells at columns 7..67) then always keeps a cell at 71 or before for
// typing, with room for the answer before the frame.
inline constexpr int maxGuides = 16;

struct Guide {
    int16_t position;
    float weight;
};

// The guides of the rod, from the tip: the non-zero entries of guideLoads over 0..rodLength.
std::vector<Guide> listGuides(const RodDesign& design);

// What one cell of a guide row shows: a guide, or how many guides are left out.
struct GuideCell {
    int guide = -1;   // index into the guide list, -1 for the marker cell
    int hidden = 0;   // guides not shown, for the marker cell
    bool isMarker() const { return guide < 0; }
};

// The cells for guideCount guides on cellCount cells: every guide when they fit,
// otherwise the first ones, a "+n" marker, and the guide nearest the butt.
std::vector<GuideCell> guideCells(int guideCount, int cellCount);

}  // namespace kalmor
