#include "report/Markers.h"

#include <cmath>

#include "report/Style.h"

namespace kalmor::report {
namespace {

constexpr double size = 1.0;  // half the width of a marker, mm

std::vector<Point> regular(Point c, int corners, double radius, double turn) {
    std::vector<Point> polygon;
    for (int i = 0; i < corners; ++i) {
        const double angle = turn + 2 * M_PI * i / corners;
        polygon.push_back({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)});
    }
    return polygon;
}

std::vector<Point> marker(style::Marker kind, Point c) {
    switch (kind) {
        case style::Marker::circle: return regular(c, 16, size * 0.95, 0);
        case style::Marker::square: return regular(c, 4, size * 1.15, M_PI / 4);
        case style::Marker::triangle: return regular(c, 3, size * 1.25, -M_PI / 2);
        case style::Marker::diamond: return regular(c, 4, size * 1.25, 0);
        case style::Marker::invertedTriangle: return regular(c, 3, size * 1.25, M_PI / 2);
        case style::Marker::cross: {
            const double a = size * 1.1, b = size * 0.35;
            return {{c.x - b, c.y - a}, {c.x + b, c.y - a}, {c.x + b, c.y - b}, {c.x + a, c.y - b},
                    {c.x + a, c.y + b}, {c.x + b, c.y + b}, {c.x + b, c.y + a}, {c.x - b, c.y + a},
                    {c.x - b, c.y + b}, {c.x - a, c.y + b}, {c.x - a, c.y - b}, {c.x - b, c.y - b}};
        }
    }
    return {};
}

}  // namespace

void drawMarkers(Canvas& canvas, const std::vector<Point>& points, std::size_t designIndex) {
    std::vector<std::vector<Point>> polygons;
    for (const Point& p : points) polygons.push_back(marker(style::designStyle(designIndex).marker, p));
    canvas.fillPolygons(polygons, style::designStyle(designIndex).colour);
}

void drawCurveSample(Canvas& canvas, Point left, double length, std::size_t designIndex) {
    canvas.line(left, {left.x + length, left.y}, style::legendPen(designIndex));
    drawMarkers(canvas, {{left.x + length / 2, left.y}}, designIndex);
}

void drawGuideMark(Canvas& canvas, Point at, Colour colour) {
    canvas.fillPolygons({{{at.x - 0.9, at.y}, {at.x + 0.9, at.y}, {at.x, at.y - 1.6}}}, colour);
}

}  // namespace kalmor::report
