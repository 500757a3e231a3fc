#pragma once
#include <optional>
#include <string>

#include "report/Canvas.h"

namespace kalmor::report {

struct Box {
    double x, y, width, height;
};

// An axis as numbered: its title and its values per unit of the plot's own
// scale (the position in cm, the diameter in mm, the stress in kg/cm2).
// Numbers below 0 are left out where the plot's edge goes past 0 only to
// leave room (a length, a drop).
// A step other than 0 numbers the axis at its multiples (the same grid across
// and down on a plot to scale).
struct Axis {
    std::string title;
    double perBaseUnit;
    bool positiveOnly = false;
    double step = 0;
};

// The axes of a plot: the bottom and left ones carry the grid; the top and
// right ones, in the other unit system, only their ticks.
struct PlotAxes {
    std::optional<Axis> bottom, top, left, right;
};

// A plot area of the page with its scales: x from xMin (left) to xMax, y from
// yMin (bottom) to yMax (top), both in the plot's own units; yMin above yMax
// turns the vertical scale downwards (a drop).
class Plot {
public:
    Plot(Canvas& canvas, Box area, double xMax, double yMin, double yMax, double xMin = 0);

    double x(double value) const { return area_.x + (value - xMin_) / (xMax_ - xMin_) * area_.width; }
    double y(double value) const { return area_.y + area_.height - (value - yMin_) / (yMax_ - yMin_) * area_.height; }
    const Box& area() const { return area_; }

    // Background grid, frame, ticks with their numbers and axis titles.
    void drawGridAndFrame(const PlotAxes& axes);
    // The title of the plot, above its top axis.
    void drawTitle(const std::string& title);

    // Room taken around the area by numbers and titles (mm).
    static constexpr double leftMargin = 13, rightMargin = 13, topMargin = 11, bottomMargin = 9;

private:
    void horizontalAxis(const Axis& axis, bool bottom, bool grid);
    void verticalAxis(const Axis& axis, bool left, bool grid);

    Canvas& canvas_;
    Box area_;
    double xMax_, yMin_, yMax_, xMin_;
};

}  // namespace kalmor::report
