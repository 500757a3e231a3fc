#include <gtest/gtest.h>

#include <cmath>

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

// Each half from -20000.5 to 20000.5 and its neighbours a long double's last
// bit away, against the parity of the whole number below.
TEST(Rounding, EveryHalfOfAWideRangeGoesToTheEvenNeighbour) {
    for (long whole = -20001; whole <= 20000; ++whole) {
        const long double half = whole + 0.5L;
        const long double even = whole % 2 == 0 ? whole : whole + 1;
        ASSERT_EQ(roundHalfEven(half), even) << whole;
        ASSERT_EQ(roundHalfEven(std::nextafter(half, -1e9L)), whole) << whole;
        ASSERT_EQ(roundHalfEven(std::nextafter(half, 1e9L)), whole + 1) << whole;
    }
    // Beyond 2^63 every long double is a whole number; -0.5 goes to -0.
    EXPECT_EQ(roundHalfEven(0x1p63L + 0x1p1L), 0x1p63L + 0x1p1L);
    EXPECT_TRUE(std::signbit(roundHalfEven(-0.5L)));
    EXPECT_TRUE(std::isinf(roundHalfEven(__builtin_infl())));
    EXPECT_TRUE(std::isnan(roundHalfEven(__builtin_nanl(""))));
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
