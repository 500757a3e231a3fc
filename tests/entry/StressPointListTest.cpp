#include <gtest/gtest.h>

#include "platform/test/TestConsole.h"
#include "ui/StressPointList.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

TEST(StressPointList, OuncesRoundHalvesToEven) {
    EXPECT_EQ(stressInOunces(861), 196);
    EXPECT_EQ(stressInOunces(646), 147);
    EXPECT_EQ(stressInOunces(0), 0);
    EXPECT_EQ(stressInOunces(-861), -196);
    EXPECT_EQ(stressInOunces(32767), 7458);
}

TEST(StressPointList, PointsInOrderOfPositionAndNeverPastTheTable) {
    IntTable curve(10);
    curve[7] = 500;
    curve[0] = 800;
    curve[10] = 400;
    const auto points = stressPoints(curve, 200);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].position, 0);
    EXPECT_EQ(points[1].position, 7);
    EXPECT_EQ(points[1].stress, 500);
    EXPECT_EQ(points[2].position, 10);
    EXPECT_EQ(stressPoints(curve, 9).size(), 2u);  // positions past the rod are not listed
}

TEST(StressPointList, PagesHoldAllTheirBands) {
    constexpr int bands[] = {11, 17, 21};
    EXPECT_EQ(stressPageCount(0, bands), 1);
    EXPECT_EQ(stressPageCount(45, bands), 1);
    EXPECT_EQ(stressPageCount(46, bands), 2);
    constexpr int oneBand[] = {21};
    EXPECT_EQ(stressPageCount(15, oneBand), 1);
    EXPECT_EQ(stressPageCount(16, oneBand), 2);
    EXPECT_EQ(stressPointColumn(0), 5);
    EXPECT_EQ(stressPointColumn(14), 75);
    EXPECT_EQ(stressPointColumn(16), 10);
}

std::vector<StressPoint> manyPoints(int count, int16_t stress) {
    std::vector<StressPoint> points;
    for (int i = 0; i < count; ++i) points.push_back({static_cast<int16_t>(i), stress});
    return points;
}

TEST(StressPointList, WideValuesInTheLastColumnStayOnTheScreen) {
    Scenario s;
    constexpr int bands[] = {21};
    const auto points = manyPoints(15, -32768);
    listStressPage(s.console, points, bands, 0);
    EXPECT_EQ(s.text(22, 75, 6), "-32768") << s.dump();
    EXPECT_EQ(s.text(21, 75, 6), "-7458 ") << s.dump();
    EXPECT_EQ(s.text(23, 75, 5), " 14  ");
    EXPECT_EQ(s.text(24, 1, 80), std::string(80, ' '));  // nothing wrapped onto the next row
}

TEST(StressPointList, LaterPageBlanksWhatTheFirstListed) {
    Scenario s;
    constexpr int bands[] = {11, 17};
    const auto points = manyPoints(32, 700);
    listStressPage(s.console, points, bands, 0);
    EXPECT_EQ(s.text(18, 3, 1), "K");
    EXPECT_EQ(s.text(19, 75, 5), " 29  ");
    listStressPage(s.console, points, bands, 1);
    EXPECT_EQ(s.text(13, 5, 10), " 30   31  ") << s.dump();
    EXPECT_EQ(s.text(13, 15, 65), std::string(65, ' '));
    EXPECT_EQ(s.text(17, 3, 77), std::string(77, ' '));  // the second band is empty and unlabelled
    EXPECT_EQ(s.text(19, 3, 77), std::string(77, ' '));
}

TEST(StressPointList, AnyRunOfBandsCanBeListed) {
    Scenario s;
    constexpr int bands[] = {11, 17};
    const auto points = manyPoints(40, 700);
    listStressBands(s.console, points, bands, 1);
    EXPECT_EQ(s.text(13, 3, 7), "   15  ") << s.dump();  // the first band's labels are the screen's
    EXPECT_EQ(s.text(19, 3, 7), "P  30  ");
    EXPECT_EQ(s.text(19, 50, 10), " 39       ");
}

}  // namespace
}  // namespace kalmor::test
