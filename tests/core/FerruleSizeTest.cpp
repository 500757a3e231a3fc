#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/design/FerruleSize.h"
#include "platform/RuntimeError.h"

namespace kalmor {
namespace {

float centimetresOf(long double inches) { return static_cast<float>(inches * 2.54L); }

struct SizeCase {
    long double inches;
    int sixtyFourths;
};

TEST(FerruleSize, SmallestSixtyFourthNotBelowTheDiameter) {
    const SizeCase cases[] = {
        {0.2500L, 16}, {0.2501L, 17}, {0.255L, 17}, {0.2656L, 17}, {17 / 64.0L, 17}, {0.2657L, 18},
        {0.2499L, 16}, {0.2343L, 15}, {0.2344L, 16}, {0.1L, 7},    {0.5L, 32},       {0.0L, 0},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(ferruleSixtyFourths(centimetresOf(c.inches)), c.sixtyFourths) << static_cast<double>(c.inches);
}

TEST(FerruleSize, AWholeSixtyFourthIsItselfAndTheNextFloatUpIsTheNextSize) {
    for (int n = 1; n <= 64; ++n) {
        const float exact = centimetresOf(n / 64.0L);
        EXPECT_EQ(ferruleSixtyFourths(exact), n) << n;
        EXPECT_EQ(ferruleSixtyFourths(std::nextafter(exact, 10.0f)), n + 1) << n;
        EXPECT_EQ(ferruleSixtyFourths(std::nextafter(exact, 0.0f)), n) << n;
    }
}

// A diameter no rod has (a line of 1e30 g/cm makes one) is refused at once,
// as every count past 16 bits: it is not counted up to.
TEST(FerruleSize, BeyondSixteenBitsOfSixtyFourthsIsErrorSix) {
    EXPECT_EQ(ferruleSixtyFourths(centimetresOf(32767 / 64.0L)), 32767);
    for (const float diameter : {centimetresOf(32768 / 64.0L), 1.68e10f, 3e38f, std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()}) {
        try {
            ferruleSixtyFourths(diameter);
            ADD_FAILURE() << diameter;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code(), runtime_error_code::overflow) << diameter;
        }
    }
    EXPECT_EQ(ferruleSixtyFourths(-5.0f), 0);
}

}  // namespace
}  // namespace kalmor
