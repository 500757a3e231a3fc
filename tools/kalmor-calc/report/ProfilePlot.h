#pragma once
#include <vector>

#include "tools/kalmor-calc/Comparison.h"
#include "tools/kalmor-calc/Options.h"
#include "tools/kalmor-calc/report/Plot.h"

namespace kalmor::calc::report {

// The diameter of every design against the position from the tip, with the
// bore of a hollow design, the ferrule, the guides and the swell, handle and
// reel seat zones; the box includes the room for the axes.
void drawProfilePlot(Canvas& canvas, const Box& box, const std::vector<NamedRod>& rods, Units units);

// The stress of every design at every centimetre, the points of its curve marked.
void drawStressPlot(Canvas& canvas, const Box& box, const std::vector<NamedRod>& rods, Units units);

}  // namespace kalmor::calc::report
