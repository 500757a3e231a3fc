#include "report/DeflectionPlot.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "report/Markers.h"
#include "report/Style.h"
#include "report/Ticks.h"
#include "core/numbers/Units.h"

namespace kalmor::report {
namespace {

constexpr double inchesPerCm = inchesOf(1.0);
// Room inside the frame for the clamp left of the rod and above it (mm).
constexpr double clampRoom = 4, roomAbove = 2.8;
// Room right of the farthest tip and below the deepest one for its tag, in
// shares of the reach and of the drop.
constexpr double roomBeyondTip = 0.04, roomBelowTip = 0.08;

Box areaOf(const Box& box) {
    return {box.x + Plot::leftMargin, box.y + Plot::topMargin, box.width - Plot::leftMargin - Plot::rightMargin,
            box.height - Plot::topMargin - Plot::bottomMargin};
}

// The clamp: a hatched block holding the rod's end.
void drawClamp(Canvas& canvas, double right, double middle) {
    const double left = right - clampRoom + 0.6, top = middle - 2.2, height = 4.4, width = right - left;
    canvas.fillRectangle(left, top, width, height, style::clampShade);
    canvas.clip(left, top, width, height);
    for (double h = -width; h < height; h += 0.9)
        canvas.line({left, top + h + width}, {right, top + h}, style::clampHatchPen);
    canvas.unclip();
    canvas.strokeRectangle(left, top, width, height, style::framePen);
}

// The tags by the tips: right of each tip, or left of it, moved down while it
// would cover a tag already placed. A tag that finds no room inside the frame
// is left off: the key under the plot names every curve by its line.
void drawTags(Canvas& canvas, const Plot& plot, const std::vector<BentCurve>& curves) {
    struct Placed {
        double left, top, right, bottom;
    };
    std::vector<Placed> placed;
    const Box& a = plot.area();
    const double height = canvas.lineHeight(style::tagFont);
    const auto inside = [&](const Placed& p) {
        return p.left >= a.x && p.right <= a.x + a.width && p.top >= a.y && p.bottom <= a.y + a.height;
    };
    const auto placedFrom = [&](double left, double top, double width) {
        Placed tag{left, top, left + width, top + height};
        const auto covers = [&](const Placed& p) {
            return tag.left < p.right && p.left < tag.right && tag.top < p.bottom && p.top < tag.bottom;
        };
        for (auto other = std::find_if(placed.begin(), placed.end(), covers); other != placed.end();
             other = std::find_if(placed.begin(), placed.end(), covers)) {
            tag.top = other->bottom;
            tag.bottom = tag.top + height;
        }
        return tag;
    };
    for (const BentCurve& curve : curves) {
        if (curve.shape.empty() || curve.tag.empty()) continue;
        const Point tip{plot.x(curve.shape.front().x), plot.y(curve.shape.front().y)};
        const double width = canvas.textWidth(curve.tag, style::tagFont);
        const double top = std::clamp(tip.y - height / 2, a.y, a.y + a.height - height);
        for (const double left : {tip.x + 1.6, tip.x - 1.6 - width}) {
            const Placed tag = placedFrom(left, top, width);
            if (!inside(tag)) continue;
            placed.push_back(tag);
            canvas.text(tag.left, tag.top, curve.tag, style::tagFont, Align::left, style::designStyle(curve.style).colour);
            break;
        }
    }
}

}  // namespace

DeflectionPlot::DeflectionPlot(std::vector<BentCurve> curves, bench::Units units) : curves_(std::move(curves)), units_(units) {
    double reach = 0, drop = 0;
    for (const BentCurve& curve : curves_) {
        reach = std::max(reach, curve.freeLength);
        for (const Point& p : curve.shape) {
            reach = std::max(reach, p.x);
            drop = std::max(drop, p.y);
        }
    }
    reach_ = std::max(reach, 1.0) * (1 + roomBeyondTip);
    drop_ = std::max(drop * (1 + roomBelowTip), reach_ * 0.02);
}

double DeflectionPlot::millimetresPerCm(const Box& room) const {
    const Box area = areaOf(room);
    return std::max(0.0, std::min((area.width - clampRoom) / reach_, (area.height - roomAbove) / drop_));
}

Box DeflectionPlot::fittedIn(const Box& room) const {
    const double scale = millimetresPerCm(room);
    return {room.x, room.y, Plot::leftMargin + clampRoom + reach_ * scale + Plot::rightMargin,
            Plot::topMargin + roomAbove + drop_ * scale + Plot::bottomMargin};
}

void DeflectionPlot::draw(Canvas& canvas, const Box& box, const std::string& title) const {
    const double scale = millimetresPerCm(box);
    if (!(scale > 0)) return;
    const Box area{box.x + Plot::leftMargin, box.y + Plot::topMargin, clampRoom + reach_ * scale,
                   roomAbove + drop_ * scale};
    Plot plot(canvas, area, reach_, drop_, -roomAbove / scale, -clampRoom / scale);

    // One grid step across and down, in each unit system, so that its squares show the scale.
    // The step is small enough that the drop, however shallow the plot, has
    // at least two numbers as well.
    const int wanted = std::max(3, static_cast<int>(area.width / 12));
    const double cmStep = std::min(ticksBetween(0, reach_, wanted).step, ticksBetween(0, drop_, 3).step);
    const double inchStep =
        std::min(ticksBetween(0, reach_ * inchesPerCm, wanted).step, ticksBetween(0, drop_ * inchesPerCm, 3).step);
    const Axis distanceCm{"distance depuis l'encastrement (cm)", 1, true, cmStep};
    const Axis dropCm{"chute (cm)", 1, true, cmStep};
    const Axis distanceIn{units_ == bench::Units::in ? "distance depuis l'encastrement (in)" : "(in)", inchesPerCm, true,
                          inchStep};
    const Axis dropIn{units_ == bench::Units::in ? "chute (in)" : "(in)", inchesPerCm, true, inchStep};
    PlotAxes axes;
    if (units_ == bench::Units::in) {
        axes.bottom = distanceIn;
        axes.left = dropIn;
    } else {
        axes.bottom = distanceCm;
        axes.left = dropCm;
        if (units_ == bench::Units::both) {
            axes.top = distanceIn;
            axes.right = dropIn;
        }
    }
    plot.drawGridAndFrame(axes);
    plot.drawTitle(title);

    canvas.clip(area.x, area.y, area.width, area.height);
    std::set<double> rods;
    for (const BentCurve& curve : curves_) rods.insert(curve.freeLength);
    for (const double length : rods)
        canvas.line({plot.x(0), plot.y(0)}, {plot.x(length), plot.y(0)}, style::unloadedRodPen);
    for (const BentCurve& curve : curves_) {
        std::vector<Point> line;
        for (const Point& p : curve.shape) line.push_back({plot.x(p.x), plot.y(p.y)});
        canvas.polyline(line, style::curvePen(curve.style));
        if (!line.empty()) drawMarkers(canvas, {line.front()}, curve.style);
    }
    drawTags(canvas, plot, curves_);
    canvas.unclip();
    drawClamp(canvas, plot.x(0), plot.y(0));
}

}  // namespace kalmor::report
