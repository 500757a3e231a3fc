// The two paths of the moment sums: a step built to land beside a float
// rounding midpoint, exact ties, and random rows, each against the sum
// worked out by hand or on the x87.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "core/calc/MomentSums.h"
#include "tests/core/calc/PlainComparison.h"

namespace kalmor::test {
namespace {

using moment_sums::addTermsOnX87;
using moment_sums::addTermsWide;

// sum = 1 + 2^-23 and term = 2^-24 (1 - 2^-18) x (1 + 2^-18) = 2^-24 - 2^-60:
// the exact sum lies 2^-60 below the midpoint 1 + 3 x 2^-24 between the floats
// 1 + 2^-23 and 1 + 2^-22, so it rounds down to 1 + 2^-23. In double the sum
// rounds to the midpoint itself, which goes to the even float 1 + 2^-22.
const float besideSum = 1 + 0x1p-23f;
const float besideLoad = 0x1p-24f * (1 - 0x1p-18f);
const double besideArm = 1 + 0x1p-18;
const float besideResult = 1 + 0x1p-23f;

TEST(MomentSums, TheBuiltStepIsBesideAMidpoint) {
    EXPECT_EQ(static_cast<float>(besideSum + static_cast<long double>(besideLoad) * besideArm), besideResult);
    EXPECT_EQ(static_cast<float>(std::fma(static_cast<double>(besideLoad), besideArm, besideSum)), 1 + 0x1p-22f);
}

bool sameFloats(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

// Rows of 40 sums: four whole steps at a time, then one, then a masked end of
// seven; the built step at one place in each of those parts, ordinary sums
// elsewhere, and every sum gets the same term.
TEST(MomentSums, ABuiltStepBesideAMidpointIsRedoneOnTheX87) {
    if (!processorHasWideMomentSums()) GTEST_SKIP() << "no AVX-512 on this processor";
    for (const std::size_t place : {0u, 13u, 31u, 35u, 39u}) {
        std::vector<float> sums(40, 2.5f);
        sums[place] = besideSum;
        const std::vector<double> arms(40, besideArm);
        std::vector<float> onX87 = sums;
        addTermsWide(sums, besideLoad, arms.data());
        addTermsOnX87(onX87, besideLoad, arms.data());
        EXPECT_EQ(sums[place], besideResult) << place;
        EXPECT_TRUE(sameFloats(sums, onX87)) << place;
    }
}

// Ties, where the exact sum is the midpoint: halves to the even float.
TEST(MomentSums, ExactTiesGoToTheEvenFloat) {
    const std::vector<double> arms(9, 1.0);
    for (const MomentSumPath path : pathsOfThisProcessor()) {
        std::vector<float> sums(9, 1.0f);
        sums[8] = besideSum;
        if (path == MomentSumPath::wide)
            addTermsWide(sums, 0x1p-24, arms.data());
        else
            addTermsOnX87(sums, 0x1p-24L, arms.data());
        for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(sums[k], 1.0f) << k;
        EXPECT_EQ(sums[8], 1 + 0x1p-22f);
    }
}

// Random rows through the arms of a rod, with sums and loads of every size a
// rod has and a share of terms built to end on a midpoint: the wide path gives
// the x87's sums.
TEST(MomentSums, WideRowsAreTheX87Rows) {
    if (!processorHasWideMomentSums()) GTEST_SKIP() << "no AVX-512 on this processor";
    std::mt19937_64 random(11);
    std::uniform_real_distribution<float> magnitude(-20, 20);
    std::uniform_int_distribution<int> length(0, 600);
    for (int row = 0; row < 20000; ++row) {
        const float impactFactor = std::exp2(magnitude(random) / 4);
        const int lever = length(random) % 4;
        const MomentArms arms(600, impactFactor);
        std::vector<float> sums(static_cast<std::size_t>(length(random) % (601 - lever)));
        for (float& sum : sums) sum = std::exp2(magnitude(random));
        // A load of few bits makes many exact sums, ties among them.
        const float load = row % 2 == 0 ? std::exp2(magnitude(random)) : std::ldexp(std::round(std::exp2(magnitude(random) / 4)), -3);
        std::vector<float> onX87 = sums;
        arms.addLoadTerms(sums, load, lever, MomentSumPath::wide);
        arms.addLoadTerms(onX87, load, lever, MomentSumPath::x87);
        ASSERT_TRUE(sameFloats(sums, onX87)) << "row " << row;
    }
}

}  // namespace
}  // namespace kalmor::test
