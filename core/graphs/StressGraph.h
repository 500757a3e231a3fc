#pragma once
#include "platform/Graphics.h"
#include "core/design/RodDesign.h"

namespace kalmor {

// Program error 1 without a rod length, 2 when the curve does not cover 0..L,
// 3 without a butt point.
void checkStressGraph(const RodDesign& design);

// Draws the stress curve on a cleared page: its points joined from the tip to
// the butt over a grid of 100 kg/cm2 by 10 cm, 0 to 1000 kg/cm2 from the
// bottom to the top, with the labels. Makes the checks of checkStressGraph first.
void drawStressGraphPage(const RodDesign& design, GraphicsPage& page);

}  // namespace kalmor
