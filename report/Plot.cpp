#include "report/Plot.h"

#include <algorithm>

#include "report/Style.h"
#include "report/Ticks.h"

namespace kalmor::report {
namespace {

constexpr double leastAxisTitlePoints = 5;
// How far a vertical axis title may reach past the plot's top and bottom (mm).
constexpr double titleOverhang = 4;

}  // namespace

Plot::Plot(Canvas& canvas, Box area, double xMax, double yMin, double yMax, double xMin)
    : canvas_(canvas), area_(area), xMax_(xMax), yMin_(yMin), yMax_(yMax), xMin_(xMin) {}

void Plot::drawGridAndFrame(const PlotAxes& axes) {
    canvas_.fillRectangle(area_.x, area_.y, area_.width, area_.height, style::plotBackground);
    if (axes.bottom) horizontalAxis(*axes.bottom, true, true);
    if (axes.top) horizontalAxis(*axes.top, false, false);
    if (axes.left) verticalAxis(*axes.left, true, true);
    if (axes.right) verticalAxis(*axes.right, false, false);
    canvas_.strokeRectangle(area_.x, area_.y, area_.width, area_.height, style::framePen);
}

void Plot::drawTitle(const std::string& title) {
    canvas_.text(area_.x, area_.y - topMargin + 0.2, title, style::plotTitleFont);
}

void Plot::horizontalAxis(const Axis& axis, bool bottom, bool grid) {
    const double edge = bottom ? area_.y + area_.height : area_.y;
    const double direction = bottom ? 1 : -1;
    const double low = xMin_ * axis.perBaseUnit, high = xMax_ * axis.perBaseUnit;
    const Ticks ticks =
        axis.step > 0 ? ticksEvery(low, high, axis.step) : ticksBetween(low, high, static_cast<int>(area_.width / 16));
    const double numberHeight = canvas_.lineHeight(style::tickFont);
    for (const double value : ticks.values) {
        if (axis.positiveOnly && value < 0) continue;
        const double at = x(value / axis.perBaseUnit);
        if (grid && value != 0) canvas_.line({at, area_.y}, {at, area_.y + area_.height}, style::gridPen);
        canvas_.line({at, edge}, {at, edge + direction * style::tickLength}, style::framePen);
        const double numberTop = bottom ? edge + style::tickLength + 0.3 : edge - style::tickLength - 0.3 - numberHeight;
        canvas_.text(at, numberTop, tickLabel(value, ticks.step), style::tickFont, Align::centre);
    }
    const double titleTop = bottom ? edge + style::tickLength + numberHeight + 0.6
                                   : edge - style::tickLength - 2 * numberHeight - 0.6;
    canvas_.text(area_.x + area_.width, titleTop, axis.title, style::axisTitleFont, Align::right, style::axisTitleColour);
}

void Plot::verticalAxis(const Axis& axis, bool left, bool grid) {
    const double edge = left ? area_.x : area_.x + area_.width;
    const double direction = left ? -1 : 1;
    const double low = std::min(yMin_, yMax_) * axis.perBaseUnit, high = std::max(yMin_, yMax_) * axis.perBaseUnit;
    const Ticks ticks = axis.step > 0 ? ticksEvery(low, high, axis.step)
                                      : ticksBetween(low, high, std::max(3, static_cast<int>(area_.height / 9)));
    const double numberHeight = canvas_.lineHeight(style::tickFont);
    double widest = 0;
    for (const double value : ticks.values) {
        if (axis.positiveOnly && value < 0) continue;
        const double at = y(value / axis.perBaseUnit);
        if (grid && value != yMin_ * axis.perBaseUnit)
            canvas_.line({area_.x, at}, {area_.x + area_.width, at}, style::gridPen);
        canvas_.line({edge, at}, {edge + direction * style::tickLength, at}, style::framePen);
        const std::string label = tickLabel(value, ticks.step);
        widest = std::max(widest, canvas_.textWidth(label, style::tickFont));
        canvas_.text(edge + direction * (style::tickLength + 0.6), at - numberHeight / 2, label, style::tickFont,
                     left ? Align::right : Align::left);
    }
    // A title longer than the plot is tall (with a little of the margins
    // above and below it) is set smaller, down to a least size, then broken
    // into lines, so that it never runs past the plot.
    const double room = area_.height + 2 * titleOverhang;
    Font font = style::axisTitleFont;
    const double length = canvas_.textWidth(axis.title, font);
    if (length > room) font.points = std::max(leastAxisTitlePoints, font.points * room / length);
    const double wrapWidth = canvas_.textWidth(axis.title, font) > room ? room : 0;
    const double titleHeight =
        wrapWidth > 0 ? canvas_.wrappedHeight(wrapWidth, axis.title, font) : canvas_.lineHeight(font);
    const double titleX = edge + direction * (style::tickLength + 1.2 + widest + titleHeight / 2);
    canvas_.verticalText(titleX, area_.y + area_.height / 2, axis.title, font, style::axisTitleColour, wrapWidth);
}

}  // namespace kalmor::report
