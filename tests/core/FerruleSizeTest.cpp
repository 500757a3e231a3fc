#include <gtest/gtest.h>

#include <cmath>

#include "core/design/FerruleSize.h"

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

}  // namespace
}  // namespace kalmor
