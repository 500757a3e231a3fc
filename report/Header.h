#pragma once
#include <string>
#include <vector>

#include "bench/Comparison.h"
#include "report/Canvas.h"
#include "report/Plot.h"

namespace kalmor::report {

// The sheet's title (UTF-8): the rod's name, or how many rods are compared.
std::string sheetTitle(const std::vector<bench::NamedRod>& rods);

// The top of the sheet: the rod's name (or how many rods are compared), the
// program and version, and the parameters of every design. Returns the height
// it takes from the top of the box.
double drawHeader(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods);

// The key above the plots: each design's line and marker with its name, and
// what the shading and marks of the plots mean. Returns its height.
double drawLegend(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods);

}  // namespace kalmor::report
