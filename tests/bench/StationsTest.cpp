#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bench/Comparison.h"
#include "bench/PrintedLength.h"
#include "bench/Stations.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

// A 10 cm rod whose diameter is 0.1 cm more at each centimetre, the stress 700 + i.
RodDesign evenRod(int16_t length = 10) {
    RodDesign design = typicalDesign(length);
    recreateTable(design.taperProfile, length);
    recreateTable(design.stressPerCm, length);
    for (int i = 0; i <= length; ++i) {
        design.taperProfile[i] = 0.1f * static_cast<float>(i + 1);
        design.stressPerCm[i] = static_cast<int16_t>(700 + i);
    }
    return design;
}

TEST(Stations, ComeEveryStepWithTheButtLast) {
    const std::vector<bench::Station> stations = bench::stationsOf(evenRod(), 4);
    ASSERT_EQ(stations.size(), 4u);
    const int positions[] = {0, 4, 8, 10};
    for (std::size_t i = 0; i < stations.size(); ++i) {
        EXPECT_EQ(stations[i].positionCm, positions[i]);
        EXPECT_EQ(stations[i].diameterCm, 0.1f * static_cast<float>(positions[i] + 1));
        EXPECT_EQ(stations[i].stress, 700 + positions[i]);
    }
    EXPECT_EQ(bench::stationsOf(evenRod(), 5).size(), 3u);  // 0, 5, 10: the butt once
}

TEST(Stations, EveryFiveInchesReadTheTableBetweenItsCentimetresThenTheButt) {
    const RodDesign rod = evenRod(30);
    const std::vector<bench::Station> stations = bench::stationsOf(rod, bench::StationStep{5, bench::StepUnit::in});
    const long double positions[] = {0, 12.7L, 25.4L, 30};
    ASSERT_EQ(stations.size(), 4u);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const long double p = positions[i];
        const int below = static_cast<int>(p);
        const long double share = p - below;
        const long double low = rod.taperProfile[below];
        const long double high = rod.taperProfile[std::min(below + 1, 30)];
        EXPECT_NEAR(static_cast<double>(stations[i].positionCm), static_cast<double>(p), 1e-12);
        EXPECT_NEAR(static_cast<double>(stations[i].diameterCm), static_cast<double>(low + (high - low) * share), 1e-15);
    }
    // The stress 700 + position on the straight line: 712.7 and 725.4 round to 713 and 725.
    EXPECT_EQ(stations[1].stress, 713);
    EXPECT_EQ(stations[2].stress, 725);
    EXPECT_EQ(stations[3].stress, 730);
    // A length on a whole number of steps has its butt once.
    EXPECT_EQ(bench::stationsOf(evenRod(254), bench::StationStep{10, bench::StepUnit::in}).size(), 11u);
}

TEST(Stations, EveryInchAreWholeInchesOfTwoPointFiftyFourCentimetres) {
    const std::vector<long double> positions = bench::positionsEveryInch(2, 11);
    ASSERT_EQ(positions.size(), 3u);  // 0, 5.08, 10.16; 15.24 is past 11 cm
    EXPECT_EQ(positions[1], 2 * 2.54L);
    EXPECT_EQ(positions[2], 4 * 2.54L);
    EXPECT_EQ(bench::positionsEveryCm(5, 10), (std::vector<long double>{0, 5, 10}));
}

TEST(Stations, DiameterBetweenCentimetresIsOnTheStraightLineAndNoneOffTheRod) {
    const RodDesign rod = evenRod();
    EXPECT_EQ(*bench::diameterAt(rod, 3), rod.taperProfile[3]);
    const long double low = rod.taperProfile[2], high = rod.taperProfile[3];
    EXPECT_EQ(*bench::diameterAt(rod, 2.25L), low + (high - low) * 0.25L);
    EXPECT_EQ(*bench::diameterAt(rod, 10), rod.taperProfile[10]);
    EXPECT_FALSE(bench::diameterAt(rod, 10.01L));
    EXPECT_FALSE(bench::diameterAt(rod, -0.01L));
}

TEST(Comparison, RowsRunToTheLongestButtWithEveryButtAndNoneOffAShorterRod) {
    const std::vector<bench::NamedRod> rods{{"a.klr", evenRod(10)}, {"b.klr", evenRod(7)}};
    const std::vector<bench::ComparisonRow> rows = bench::comparisonRows(rods, 5);
    ASSERT_EQ(rows.size(), 4u);  // 0, 5, 7 (the butt of b), 10
    EXPECT_EQ(rows[2].positionCm, 7);
    EXPECT_EQ(rows[2].diameters[1], rods[1].design.taperProfile[7]);
    EXPECT_TRUE(rows[3].diameters[0]);
    EXPECT_FALSE(rows[3].diameters[1]);
}

TEST(Comparison, DifferencesAreThoseOfThePrintedValues) {
    // 0.1234 and 0.1776 mm print as 0.12 and 0.18: the difference read off the
    // two tables is +0.06, where the exact one, 0.0542, would print as 0.05.
    EXPECT_EQ(bench::printedLength(0.01234L, bench::millimetres), "0.12");
    EXPECT_EQ(bench::printedDifference(0.01234L, 0.01776L, bench::millimetres), "+0.06");
    EXPECT_EQ(bench::printedDifference(0.01776L, 0.01234L, bench::millimetres), "-0.06");
    EXPECT_EQ(bench::printedDifference(0.1L, 0.1L, bench::inches), "0.0000");
}

}  // namespace
}  // namespace kalmor::test
