#include <gtest/gtest.h>

#include "platform/RuntimeError.h"
#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(roundToInt16(2.5L), 2);
    EXPECT_EQ(roundToInt16(3.5L), 4);
    EXPECT_EQ(roundToInt16(-2.5L), -2);
    EXPECT_EQ(roundToInt16(250.5L), 250);
    EXPECT_EQ(roundToInt16(251.5L), 252);
    EXPECT_EQ(roundToInt16(658.5L), 658);
    EXPECT_EQ(roundToInt16(-0.4L), 0);
    EXPECT_EQ(roundToInt16(32767.4L), 32767);
}

TEST(Rounding, OutsideSixteenBitsIsOverflow) {
    for (const long double value : {32767.5L, -32768.6L, 1e30L}) {
        try {
            roundToInt16(value);
            FAIL() << "no overflow for " << static_cast<double>(value);
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code(), 6);
        }
    }
}

TEST(StoreFloat, TooLargeForAFloatIsOverflow) {
    EXPECT_EQ(storeFloat(1.15L), 1.15f);
    EXPECT_THROW(storeFloat(1e40L), RuntimeError);
    EXPECT_EQ(checkedInt16(-32768), -32768);
    EXPECT_THROW(checkedInt16(40000), RuntimeError);
}

}  // namespace
}  // namespace kalmor
