#include <gtest/gtest.h>

#include "core/calc/ProfileJoin.h"

namespace kalmor {
namespace {

FloatTable pointsOn(int length, std::initializer_list<std::pair<int, float>> points) {
    FloatTable table(length);
    for (const auto& [position, diameter] : points) table[position] = diameter;
    return table;
}

TEST(ProfileJoin, StraightLinesBetweenPoints) {
    const FloatTable profile = joinProfilePoints(pointsOn(200, {{0, 0.16f}, {200, 0.8f}}));
    ASSERT_EQ(profile.upperBound(), 200);
    EXPECT_FLOAT_EQ(profile[0], 0.16f);
    EXPECT_FLOAT_EQ(profile[100], 0.48f);
    EXPECT_FLOAT_EQ(profile[200], 0.8f);
    EXPECT_FLOAT_EQ(profile[50], 0.32f);
}

TEST(ProfileJoin, EachSegmentJoinsItsOwnEnds) {
    const FloatTable profile = joinProfilePoints(pointsOn(20, {{0, 0.1f}, {10, 0.2f}, {12, 0.1f}, {20, 0.5f}}));
    EXPECT_FLOAT_EQ(profile[5], 0.15f);
    EXPECT_FLOAT_EQ(profile[10], 0.2f);
    EXPECT_FLOAT_EQ(profile[11], 0.15f);
    EXPECT_FLOAT_EQ(profile[16], 0.3f);
}

TEST(ProfileJoin, NoPointAtTheTipRisesFromZero) {
    const FloatTable profile = joinProfilePoints(pointsOn(200, {{100, 0.5f}, {200, 0.8f}}));
    EXPECT_EQ(profile[0], 0.0f);
    EXPECT_FLOAT_EQ(profile[50], 0.25f);
    EXPECT_FLOAT_EQ(profile[150], 0.65f);
}

TEST(ProfileJoin, NothingPastTheLastPoint) {
    const FloatTable profile = joinProfilePoints(pointsOn(200, {{0, 0.16f}, {150, 0.6f}}));
    EXPECT_FLOAT_EQ(profile[150], 0.6f);
    for (int i = 151; i <= 200; ++i) EXPECT_EQ(profile[i], 0.0f) << i;
}

TEST(ProfileJoin, NegativeDiameterIsAPointLikeAnyOther) {
    const FloatTable profile = joinProfilePoints(pointsOn(10, {{0, 0.2f}, {4, -0.2f}, {10, 0.4f}}));
    EXPECT_FLOAT_EQ(profile[2], 0.0f);
    EXPECT_FLOAT_EQ(profile[4], -0.2f);
    EXPECT_FLOAT_EQ(profile[7], 0.1f);
}

TEST(ProfileJoin, TipAloneIsKept) {
    const FloatTable profile = joinProfilePoints(pointsOn(10, {{0, 0.2f}}));
    EXPECT_FLOAT_EQ(profile[0], 0.2f);
    EXPECT_EQ(profile[1], 0.0f);
    EXPECT_EQ(joinProfilePoints(FloatTable(0))[0], 0.0f);
}

}  // namespace
}  // namespace kalmor
