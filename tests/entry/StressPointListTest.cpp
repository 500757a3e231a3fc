#include <gtest/gtest.h>

#include "platform/test/TestConsole.h"
#include "stress/StressPointList.h"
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

TEST(StressPointList, PlacesFillBandsThenPages) {
    constexpr int bands[] = {11, 17, 21};
    struct Case {
        std::size_t index;
        int page, row, column;
    };
    for (const Case c : {Case{0, 0, 11, 5}, Case{14, 0, 11, 75}, Case{15, 0, 17, 5}, Case{44, 0, 21, 75},
                         Case{45, 1, 11, 5}, Case{61, 1, 17, 10}}) {
        const auto place = stressPointPlace(c.index, bands);
        EXPECT_EQ(place.page, c.page) << c.index;
        EXPECT_EQ(place.row, c.row) << c.index;
        EXPECT_EQ(place.column, c.column) << c.index;
    }
    EXPECT_EQ(stressPageCount(0, bands), 1);
    EXPECT_EQ(stressPageCount(45, bands), 1);
    EXPECT_EQ(stressPageCount(46, bands), 2);
    constexpr int oneBand[] = {21};
    EXPECT_EQ(stressPageCount(16, oneBand), 2);
    EXPECT_EQ(stressPointPlace(16, oneBand).page, 1);
    EXPECT_EQ(stressPointPlace(16, oneBand).column, 10);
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

}  // namespace
}  // namespace kalmor::test
