// The quick cube root of the diameter relation against powl, and its fallback
// where the power lands on a float rounding midpoint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <set>

#include "core/calc/CubeRoot.h"
#include "platform/RuntimeError.h"

namespace kalmor::test {
namespace {

constexpr long double exponent = static_cast<long double>(1.0f / 3.0f);

long double power(long double q) { return powl(q, exponent); }
float powlFloat(long double q) { return static_cast<float>(power(q)); }

bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The long double nearest to the quotient whose power is the midpoint m:
// m^(1/e) worked out by powl, then the neighbour whose power comes closest.
long double quotientLandingOn(long double m) {
    const auto distance = [m](long double q) { return std::fabs(power(q) - m); };
    long double best = powl(m, 1 / exponent);
    long double q = best;
    for (int step = 0; step < 64; ++step) q = std::nextafter(q, 0.0L);
    for (int step = 0; step < 128; ++step, q = std::nextafter(q, 1e30L))
        if (distance(q) < distance(best)) best = q;
    return best;
}

// Midpoints between neighbouring floats over the diameters of rods and well
// beyond: halfway between d and the next float up.
TEST(CubeRoot, PowersOnAMidpointGoToPowl) {
    for (const float diameter : {0.0123f, 0.16f, 0.3f, 0.5f, 0.7071f, 1.0f, 1.25f, 3.5f, 1e-8f, 1e6f}) {
        const long double midpoint = (static_cast<long double>(diameter) + std::nextafter(diameter, 1e30f)) / 2;
        const long double landing = quotientLandingOn(midpoint);
        // Around the quotient the powers cross the midpoint, so that powl's
        // float differs among them: the quick root must decline each.
        std::set<float> powlFloats;
        long double q = landing;
        for (int step = 0; step < 8; ++step) q = std::nextafter(q, 0.0L);
        for (int step = 0; step < 16; ++step, q = std::nextafter(q, 1e30L)) {
            EXPECT_EQ(guardedCubeRoot(q), std::nullopt) << diameter << " step " << step;
            EXPECT_TRUE(sameFloat(storedCubeRoot(q), powlFloat(q))) << diameter << " step " << step;
            powlFloats.insert(powlFloat(q));
        }
        EXPECT_EQ(powlFloats.size(), 2u) << diameter;
    }
}

// Quotients spread over the range, from thin tips to beyond any rod.
TEST(CubeRoot, FarFromAMidpointTheQuickRootIsPowls) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-60, 40);
    int declined = 0;
    constexpr int draws = 200000;
    for (int n = 0; n < draws; ++n) {
        const long double q = powl(2.0L, static_cast<long double>(exponent(random)));
        const std::optional<float> quick = guardedCubeRoot(q);
        if (!quick) {
            ++declined;
            continue;
        }
        ASSERT_TRUE(sameFloat(*quick, powlFloat(q))) << static_cast<double>(q);
    }
    // A power within the guard of a midpoint is about one in ten million; cbrt
    // itself misses by more than its unit a few times in a million.
    EXPECT_LT(declined, 20);
}

TEST(CubeRoot, OutsideItsRangeOrNotANumberGoesToPowl) {
    for (const long double q : {0.0L, 0x1p-101L, 0x1p101L, 1e100L, __builtin_infl(), __builtin_nanl("")})
        EXPECT_EQ(guardedCubeRoot(q), std::nullopt) << static_cast<double>(q);
    EXPECT_EQ(storedCubeRoot(0), 0.0f);
    EXPECT_TRUE(sameFloat(storedCubeRoot(1e100L), powlFloat(1e100L)));
    // powl's root of the largest long doubles is beyond the float range.
    EXPECT_THROW(storedCubeRoot(1e4000L), RuntimeError);
    EXPECT_THROW(storedCubeRoot(__builtin_nanl("")), RuntimeError);
}

}  // namespace
}  // namespace kalmor::test
