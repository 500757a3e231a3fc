#pragma once
#include <vector>

#include "bench/Comparison.h"
#include "bench/ShownUnits.h"
#include "report/ReportFormat.h"
#include "report/Plot.h"

namespace kalmor::report {

// The diameter of every design against the position from the tip, with the
// bore of a hollow design, the ferrule, the guides and the swell, handle and
// reel seat zones; the box includes the room for the axes.
void drawProfilePlot(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods, bench::Units units);

// Whether the designs' swell, handle and reel seat lie in different places:
// the plot then draws each one's limits in its colour instead of shaded zones.
bool fittingsDiffer(const std::vector<bench::NamedRod>& rods);

// The stress of every design at every centimetre, the points of its curve marked.
void drawStressPlot(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods, bench::Units units);

}  // namespace kalmor::report
