#pragma once
#include <vector>

#include "core/calc/DesignAction.h"
#include "bench/ShownUnits.h"
#include "report/ReportFormat.h"
#include "report/Canvas.h"
#include "report/Plot.h"

namespace kalmor::report {

// The static test of every design (numbered from 1 in the report's order): its shape under the
// load that drops its tip a third, drawn to scale with the others in its line
// style, and beside the plot a key with each design's free length, third load,
// tip angle and bend by thirds, or a short note saying why it has none.
void drawDeflectionPanel(Canvas& canvas, const Box& box, const std::vector<StaticTest>& tests, bench::Units units);

// Whether any design has a shape to draw.
bool anyBentShape(const std::vector<StaticTest>& tests);

}  // namespace kalmor::report
