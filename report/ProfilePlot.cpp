#include "report/ProfilePlot.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "report/Markers.h"
#include "report/Style.h"
#include "report/Ticks.h"
#include "core/calc/BoreLine.h"
#include "core/numbers/Units.h"

namespace kalmor::report {
namespace {

constexpr double inchesPerCm = inchesOf(1.0);
constexpr double thousandthsPerMm = 1000 / 25.4;

int longest(const std::vector<bench::NamedRod>& rods) {
    int length = 1;
    for (const bench::NamedRod& rod : rods) length = std::max<int>(length, rod.design.rodLength);
    return length;
}

Box plotArea(const Box& box) {
    return {box.x + Plot::leftMargin, box.y + Plot::topMargin, box.width - Plot::leftMargin - Plot::rightMargin,
            box.height - Plot::topMargin - Plot::bottomMargin};
}

std::optional<Axis> positionAxis(bench::Units units, bool primary) {
    if (units == bench::Units::both) return primary ? Axis{"position depuis le scion (cm)", 1} : Axis{"(in)", inchesPerCm};
    if (!primary) return std::nullopt;
    return units == bench::Units::mm ? Axis{"position depuis le scion (cm)", 1} : Axis{"position depuis le scion (in)", inchesPerCm};
}

// The fittings of a rod along its butt, ordered so that each set is drawn once.
auto zoneKey(const ButtFittings& z) { return std::tie(z.swellStart, z.handleStart, z.reelSeatStart, z.butt); }
struct ZonesOrder {
    bool operator()(const ButtFittings& a, const ButtFittings& b) const { return zoneKey(a) < zoneKey(b); }
};

// The smallest diameter (mm) any rod has between two positions: the curves'
// lowest point over a zone.
double thinnestBetween(const std::vector<bench::NamedRod>& rods, int from, int to) {
    double thinnest = 1e9;
    for (const bench::NamedRod& rod : rods)
        for (int p = std::max(from, 0); p <= std::min<int>(to, rod.design.rodLength); ++p)
            thinnest = std::min<double>(thinnest, rod.design.taperProfile.valueOr0(p) * 10.0);
    return thinnest;
}

// The fittings along the butt. Rods that share them: shaded zones, each named
// where its name fits between the curves and the guides' marks below them.
// Rods whose fittings differ: the limits of each rod's zones as thin lines in
// its colour, since shades would cover one another; the key names them.
void drawZones(Canvas& canvas, const Plot& plot, const std::vector<bench::NamedRod>& rods) {
    const Box& a = plot.area();
    if (fittingsDiffer(rods)) {
        std::set<ButtFittings, ZonesOrder> drawn;
        for (std::size_t r = 0; r < rods.size(); ++r) {
            const ButtFittings z = buttFittings(rods[r].design);
            if (!drawn.insert(z).second) continue;
            const Pen pen{style::designStyle(r).colour, style::zoneLimitWidth, style::zoneLimitDashes};
            for (const int at : {z.swellStart, z.handleStart, z.reelSeatStart})
                if (at < z.butt) canvas.line({plot.x(at), a.y}, {plot.x(at), a.y + a.height}, pen);
        }
        return;
    }
    const ButtFittings z = buttFittings(rods.front().design);
    const struct {
        int from, to;
        double shade;
        const char* name;
    } zones[] = {{z.swellStart, z.handleStart, 0.07, "swell"},
                 {z.handleStart, z.reelSeatStart, 0.13, "poignée"},
                 {z.reelSeatStart, z.butt, 0.21, "porte-moulinet"}};
    const double marksRoom = 2.5;
    for (const auto& zone : zones) {
        if (zone.to <= zone.from) continue;
        const double left = plot.x(zone.from), width = plot.x(zone.to) - left;
        canvas.fillRectangle(left, a.y, width, a.height, style::zoneShade, zone.shade);
        const double top = plot.y(thinnestBetween(rods, zone.from, zone.to)) + 1;
        const double bottom = a.y + a.height - marksRoom;
        if (width > canvas.lineHeight(style::zoneFont) && bottom - top > canvas.textWidth(zone.name, style::zoneFont))
            canvas.verticalText(left + width / 2, (top + bottom) / 2, zone.name, style::zoneFont, style::inkGrey);
    }
}

// The bore as the program's profile graph draws it: from the hollow start the
// wall grows from the minimum to the maximum thickness at the swell, where it ends.
void drawBore(Canvas& canvas, const Plot& plot, const RodDesign& d, std::size_t index) {
    const std::vector<BoreStation> bore = boreLine(d);
    if (bore.empty()) return;
    std::vector<Point> inner;
    for (const BoreStation& station : bore)
        inner.push_back({plot.x(station.position), plot.y(static_cast<double>(station.diameter * 10))});
    std::vector<Point> area = inner;
    area.push_back({plot.x(bore.back().position), plot.y(0)});
    area.push_back({plot.x(bore.front().position), plot.y(0)});
    canvas.fillPolygons({area}, style::designStyle(index).colour, style::boreShade);
    canvas.polyline(inner, style::borePen(index));
}

}  // namespace

bool fittingsDiffer(const std::vector<bench::NamedRod>& rods) {
    std::set<ButtFittings, ZonesOrder> distinct;
    for (const bench::NamedRod& rod : rods) distinct.insert(buttFittings(rod.design));
    return distinct.size() > 1;
}

void drawProfilePlot(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods, bench::Units units) {
    const int length = longest(rods);
    double thickest = 0;
    for (const bench::NamedRod& rod : rods)
        for (int p = 0; p <= rod.design.rodLength; ++p)
            thickest = std::max<double>(thickest, rod.design.taperProfile.valueOr0(p) * 10.0);
    const Ticks ticks = ticksBetween(0, std::max(thickest, 0.1) * 1.06, 6);
    const double top = ticks.values.empty() ? 1 : ticks.values.back() + (ticks.values.back() < thickest * 1.06 ? ticks.step : 0);

    Plot plot(canvas, plotArea(box), length, 0, top);
    PlotAxes axes{positionAxis(units, true), positionAxis(units, false), std::nullopt, std::nullopt};
    const Axis millimetres{"diamètre sur plats (mm)", 1};
    const Axis thousandths{units == bench::Units::in ? "diamètre sur plats (millièmes de pouce)" : "(millièmes de pouce)",
                           thousandthsPerMm};
    axes.left = units == bench::Units::in ? thousandths : millimetres;
    if (units == bench::Units::both) axes.right = thousandths;
    plot.drawGridAndFrame(axes);
    plot.drawTitle("Profil : diamètre sur plats depuis le scion");

    const Box& a = plot.area();
    canvas.clip(a.x, a.y, a.width, a.height);
    drawZones(canvas, plot, rods);
    for (std::size_t r = 0; r < rods.size(); ++r) drawBore(canvas, plot, rods[r].design, r);
    for (std::size_t r = 0; r < rods.size(); ++r) {
        const RodDesign& d = rods[r].design;
        if (d.ferruleWeight != 0 && d.ferrulePosition >= 0 && d.ferrulePosition <= d.rodLength)
            canvas.line({plot.x(d.ferrulePosition), a.y}, {plot.x(d.ferrulePosition), a.y + a.height},
                        {style::designStyle(r).colour, style::ferrulePen.width, style::ferrulePen.dashes});
        std::vector<Point> curve;
        for (int p = 0; p <= d.rodLength; ++p) curve.push_back({plot.x(p), plot.y(d.taperProfile.valueOr0(p) * 10.0)});
        canvas.polyline(curve, style::curvePen(r));
        for (int p = 0; p <= d.rodLength; ++p)
            if (d.guideLoads.valueOr0(p) != 0) drawGuideMark(canvas, {plot.x(p), a.y + a.height}, style::designStyle(r).colour);
    }
    canvas.unclip();
}

void drawStressPlot(Canvas& canvas, const Box& box, const std::vector<bench::NamedRod>& rods, bench::Units units) {
    double low = 1e9, high = -1e9;
    for (const bench::NamedRod& rod : rods)
        for (int p = 0; p <= rod.design.rodLength; ++p) {
            low = std::min<double>(low, rod.design.stressPerCm.valueOr0(p));
            high = std::max<double>(high, rod.design.stressPerCm.valueOr0(p));
        }
    const double pad = std::max((high - low) * 0.1, 10.0);
    const Ticks ticks = ticksBetween(low - pad, high + pad, 5);
    const double bottom = ticks.values.front() - ticks.step * (ticks.values.front() > low - pad ? 1 : 0);
    const double top = ticks.values.back() + ticks.step * (ticks.values.back() < high + pad ? 1 : 0);

    Plot plot(canvas, plotArea(box), longest(rods), bottom, top);
    PlotAxes axes{positionAxis(units, true), positionAxis(units, false), std::nullopt, std::nullopt};
    const Axis kilograms{"contrainte (kg/cm²)", 1};
    const Axis ounces{units == bench::Units::in ? "contrainte (milliers d'oz/in²)" : "(milliers d'oz/in²)", 0.2276};
    axes.left = units == bench::Units::in ? ounces : kilograms;
    if (units == bench::Units::both) axes.right = ounces;
    plot.drawGridAndFrame(axes);
    plot.drawTitle("Contraintes à chaque centimètre, points de la courbe marqués");

    const Box& a = plot.area();
    canvas.clip(a.x - 1.5, a.y - 1.5, a.width + 3, a.height + 3);
    for (std::size_t r = 0; r < rods.size(); ++r) {
        const RodDesign& d = rods[r].design;
        std::vector<Point> curve, points;
        for (int p = 0; p <= d.rodLength; ++p) {
            curve.push_back({plot.x(p), plot.y(d.stressPerCm.valueOr0(p))});
            if (d.stressCurve.valueOr0(p) != 0) points.push_back({plot.x(p), plot.y(d.stressCurve.valueOr0(p))});
        }
        canvas.polyline(curve, style::curvePen(r));
        drawMarkers(canvas, points, r);
    }
    canvas.unclip();
}

}  // namespace kalmor::report
