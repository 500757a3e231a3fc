#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "report/Canvas.h"
#include "report/Plot.h"

namespace kalmor::report {

// A line of a plot's key: the curve's tag in its colour, then its cells; a
// note instead of the cells where the curve could not be drawn.
struct KeyLine {
    std::size_t style;
    std::string tag;
    std::vector<std::string> cells;
    std::string note;
};

// The key as a table under its heads, the cells right aligned, each line
// opened by a sample of the curve's line when `samples` is set, then its tag;
// set in the largest type (7 pt at most, 5 at least) that fits the box's
// width, notes broken into lines within it. Returns the height it takes.
double drawCurveKey(Canvas& canvas, const Box& box, const std::vector<std::string>& heads,
                    const std::vector<KeyLine>& lines, bool samples);
// The height the key takes on a width, drawn nowhere.
double curveKeyHeight(Canvas& canvas, double width, const std::vector<std::string>& heads,
                      const std::vector<KeyLine>& lines, bool samples);

}  // namespace kalmor::report
