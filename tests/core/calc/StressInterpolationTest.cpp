#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/GarrisonCurve.h"
#include "core/calc/StressInterpolation.h"
#include "tests/support/DesignBuilders.h"

namespace kalmor::test {
namespace {

RodDesign curveOf(int16_t length, std::initializer_list<std::pair<int, int16_t>> points) {
    RodDesign design;
    makeStressCurve(design, length, points);
    return design;
}

TEST(StressInterpolation, HalvesGoToTheEvenNeighbour) {
    RodDesign design = curveOf(201, {{0, 700}, {175, 659}, {201, 646}});
    interpolateStressCurve(design);
    EXPECT_EQ(design.stressPerCm[175], 659);
    EXPECT_EQ(design.stressPerCm[176], 658);  // 658.5
    EXPECT_EQ(design.stressPerCm[177], 658);
    EXPECT_EQ(design.stressPerCm[178], 658);  // 657.5
    EXPECT_EQ(design.stressPerCm[179], 657);
    EXPECT_EQ(design.stressPerCm[201], 646);
}

TEST(StressInterpolation, TwoPointsGiveTheStraightLine) {
    RodDesign design = curveOf(100, {{0, 900}, {100, 600}});
    interpolateStressCurve(design);
    ASSERT_EQ(design.stressPerCm.upperBound(), 100);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(design.stressPerCm[i], 900 - 3 * i) << i;
}

TEST(StressInterpolation, GarrisonCurveOnTwoMetres) {
    RodDesign design;
    design.rodLength = 200;
    placeGarrisonCurve(design);
    interpolateStressCurve(design);
    const IntTable& stress = design.stressPerCm;
    for (int i = 0; i <= 14; ++i) EXPECT_EQ(stress[i], 861) << i;
    const std::pair<int, int> points[] = {{14, 861},  {25, 830},  {50, 790},  {75, 746}, {100, 720},
                                          {125, 696}, {150, 674}, {175, 659}, {200, 646}};
    for (std::size_t k = 1; k < std::size(points); ++k) {
        const auto [from, fromValue] = points[k - 1];
        const auto [to, toValue] = points[k];
        for (int j = from; j <= to; ++j) {
            const double exact = fromValue + (j - from) * double(toValue - fromValue) / (to - from);
            EXPECT_LE(std::fabs(stress[j] - exact), 0.5) << j;
        }
        EXPECT_EQ(stress[to], toValue);
    }
    // 830 - 40 * 3 / 25 = 825.2 at 28.
    EXPECT_EQ(stress[28], 825);
}

TEST(StressInterpolation, PointsOfOppositeSignPassThroughZero) {
    RodDesign design = curveOf(4, {{0, 100}, {4, -100}});
    interpolateStressCurve(design);
    EXPECT_EQ(design.stressPerCm[1], 50);
    EXPECT_EQ(design.stressPerCm[2], 0);
    EXPECT_EQ(design.stressPerCm[4], -100);
}

}  // namespace
}  // namespace kalmor::test
