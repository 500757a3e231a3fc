#pragma once
#include <cstddef>
#include <vector>

#include "report/Canvas.h"

namespace kalmor::report {

// The marker of a design at each point, all in one filled path.
void drawMarkers(Canvas& canvas, const std::vector<Point>& points, std::size_t designIndex);

// A sample of a design's line, `length` long from `left`, its marker in the middle.
void drawCurveSample(Canvas& canvas, Point left, double length, std::size_t designIndex);

// The mark of a guide: a small triangle standing on the point.
void drawGuideMark(Canvas& canvas, Point at, Colour colour);

}  // namespace kalmor::report
