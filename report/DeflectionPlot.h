#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "bench/ShownUnits.h"
#include "report/ReportFormat.h"
#include "report/Canvas.h"
#include "report/Plot.h"

namespace kalmor::report {

// A rod bent under a load, as the plot draws it.
struct BentCurve {
    std::vector<Point> shape;  // cm: x out from the clamp, y down from it
    double freeLength;         // cm: the unloaded rod, from the clamp
    std::size_t style;         // the line style (a design's or a load's index)
    std::string tag;           // written by its tip
};

// The bent shapes drawn to scale (the same millimetres for a centimetre across
// and down, on a square grid): the clamp at the left, the unloaded rods dashed
// along the top, each shape in its line style with its tip marked and tagged;
// distance and drop numbered in cm below and left, in inches above and right
// (or in the one unit system asked for).
class DeflectionPlot {
public:
    DeflectionPlot(std::vector<BentCurve> curves, bench::Units units);

    // The box of the largest plot to scale that the room holds, axes included,
    // at the room's top left corner.
    Box fittedIn(const Box& room) const;
    // Draws the plot in a box that fittedIn gave (or moved), its title above.
    void draw(Canvas& canvas, const Box& box, const std::string& title) const;

private:
    double millimetresPerCm(const Box& room) const;

    std::vector<BentCurve> curves_;
    bench::Units units_;
    double reach_ = 1, drop_ = 1;  // cm, the extent of the rods and their shapes
};

}  // namespace kalmor::report
