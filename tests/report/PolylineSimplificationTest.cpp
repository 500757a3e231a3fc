#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "report/PolylineSimplification.h"

namespace kalmor::test {
namespace {

using report::Point;
using report::simplifiedPolyline;

constexpr double tolerance = 0.005;

std::vector<double> xs(const std::vector<Point>& points) {
    std::vector<double> values;
    for (const Point& p : points) values.push_back(p.x);
    return values;
}

// Distance from p to the nearest segment of a polyline, by brute force.
double distanceToLine(const Point& p, const std::vector<Point>& line) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Point a = line[i], b = line[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
        double t = length > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length : 0;
        t = std::min(1.0, std::max(0.0, t));
        nearest = std::min(nearest, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return nearest;
}

TEST(PolylineSimplification, PointsOnAStraightLineLeaveItsEndsOnly) {
    const std::vector<Point> line{{0, 1}, {0.3, 1.6}, {1, 3}, {2.5, 6}, {4, 9}};
    EXPECT_EQ(xs(simplifiedPolyline(line, tolerance)), (std::vector<double>{0, 4}));
}

TEST(PolylineSimplification, ABendKeepsItsPointJustBeyondTheTolerance) {
    struct Case {
        double bump;
        std::vector<double> kept;
    };
    for (const Case& c : {Case{0.0049, {0, 20}}, Case{0.0051, {0, 10, 20}}, Case{3, {0, 10, 20}}}) {
        const std::vector<Point> line{{0, 0}, {5, c.bump / 2}, {10, c.bump}, {15, c.bump / 2}, {20, 0}};
        EXPECT_EQ(xs(simplifiedPolyline(line, tolerance)), c.kept) << c.bump;
    }
}

// The point where a line turns back lies on the line through its neighbours
// but far from the segment between them.
TEST(PolylineSimplification, ALineThatTurnsBackKeepsItsTurn) {
    const std::vector<Point> line{{0, 0}, {10, 0}, {5, 0}};
    EXPECT_EQ(xs(simplifiedPolyline(line, tolerance)), (std::vector<double>{0, 10, 5}));
}

TEST(PolylineSimplification, EveryPointLeftOutLiesWithinTheToleranceOfTheLineDrawn) {
    // A taper's diameter a centimetre apart (in mm on the page), with a swell and
    // a step as a profile has.
    std::vector<Point> line;
    for (int cm = 0; cm <= 240; ++cm) {
        const double x = cm * 0.75;
        const double y = 40 - 0.1 * cm - 3 * std::exp(-std::pow((cm - 200) / 12.0, 2)) - (cm > 120 ? 0.8 : 0);
        line.push_back({x, y});
    }
    const std::vector<Point> drawn = simplifiedPolyline(line, tolerance);
    ASSERT_LT(drawn.size(), line.size());
    EXPECT_EQ(drawn.front().x, line.front().x);
    EXPECT_EQ(drawn.back().x, line.back().x);
    // The points kept are points of the line, in its order.
    auto next = line.begin();
    for (const Point& p : drawn) {
        next = std::find_if(next, line.end(), [&](const Point& q) { return q.x == p.x && q.y == p.y; });
        ASSERT_NE(next, line.end());
    }
    for (const Point& p : line) EXPECT_LE(distanceToLine(p, drawn), tolerance) << p.x;
}

TEST(PolylineSimplification, ShortLinesAndLinesWithANonFinitePointAreLeftAsTheyAre) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const std::vector<Point>& line : std::vector<std::vector<Point>>{
             {}, {{1, 1}}, {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {nan, 0}, {3, 0}}}) {
        const std::vector<Point> drawn = simplifiedPolyline(line, tolerance);
        ASSERT_EQ(drawn.size(), line.size());
        for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(std::isnan(drawn[i].x), std::isnan(line[i].x));
    }
}

}  // namespace
}  // namespace kalmor::test
