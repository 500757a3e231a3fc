#pragma once
#include "platform/Graphics.h"
#include "core/design/RodDesign.h"

namespace kalmor {

// Program error 1 without a rod length, 4 when the profile does not cover 0..L.
void checkProfileGraph(const RodDesign& design);

// Draws the profile graph on a cleared page: the outline seen from the side,
// the bore of a hollow rod, the millimetre and ten-centimetre grids and the
// labels. Makes the checks of checkProfileGraph first. Fittings longer than
// the rod are drawn at the rod's ends.
void drawProfileGraphPage(const RodDesign& design, GraphicsPage& page);

}  // namespace kalmor
