#pragma once
#include <vector>

#include "report/Canvas.h"

namespace kalmor::report {

// The points of a polyline without those that move the drawn line by no more
// than `tolerance` (the Douglas-Peucker way: the point farthest from the
// segment between two kept points is kept while it lies beyond the
// tolerance). The first and last points are always kept; a line of fewer
// than three points, or with a point that is not finite, is left as it is.
std::vector<Point> simplifiedPolyline(const std::vector<Point>& points, double tolerance);

}  // namespace kalmor::report
