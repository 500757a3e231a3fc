#include "report/PolylineSimplification.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace kalmor::report {
namespace {

bool finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Distance from p to the segment from a to b (not to its line: a line that
// turns back on itself keeps its turning point).
double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double along =
        lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + along * dx), p.y - (a.y + along * dy));
}

}  // namespace

std::vector<Point> simplifiedPolyline(const std::vector<Point>& points, double tolerance) {
    if (points.size() < 3 || !std::all_of(points.begin(), points.end(), finite)) return points;
    std::vector<bool> kept(points.size(), false);
    kept.front() = kept.back() = true;
    // Spans between two kept points still to look into.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = 0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance = distanceToSegment(points[i], points[first], points[last]);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest > tolerance) {
            kept[at] = true;
            spans.emplace_back(first, at);
            spans.emplace_back(at, last);
        }
    }
    std::vector<Point> simplified;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (kept[i]) simplified.push_back(points[i]);
    return simplified;
}

}  // namespace kalmor::report
