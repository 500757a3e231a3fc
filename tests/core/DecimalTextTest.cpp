// The decimal texts against C's printf, their reference, on a large table of
// values: random mantissas over every exponent, the values the station table
// formats (diameters scaled to millimetres and inches, positions in inches),
// exact halves at each number of decimals and their neighbours, decimal
// rounding boundaries, zeros of both signs, the extremes, infinities and NaNs.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/DecimalText.h"

namespace kalmor {
namespace {

std::string printfFixed(long double value, int decimals) {
    char buffer[5000];  // the largest long double has 4933 digits
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
    return buffer;
}

std::string printfDigits(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

std::string hex(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", value);
    return buffer;
}

// Compares every value at the given decimals and reports the first mismatches.
void expectFixedLikePrintf(const std::vector<long double>& values, const std::vector<int>& decimalsToTry) {
    int mismatches = 0;
    for (const long double value : values)
        for (const int decimals : decimalsToTry) {
            const std::string expected = printfFixed(value, decimals);
            const std::string actual = fixedDecimals(value, decimals);
            if (actual == expected) continue;
            if (++mismatches <= 10)
                ADD_FAILURE() << hex(value) << " at " << decimals << " decimals: " << actual << " instead of "
                              << expected;
        }
    EXPECT_EQ(mismatches, 0);
}

// For values of thousands of digits, where each comparison takes long.
const std::vector<int> someDecimals{0, 1, 2, 4, 19};

std::vector<int> everyDecimals() {
    std::vector<int> decimals;
    for (int d = 0; d <= 19; ++d) decimals.push_back(d);
    return decimals;
}

// Each value and its negative.
std::vector<long double> withNegatives(std::vector<long double> values) {
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
    return values;
}

// Each value and its nearest long double neighbours on either side.
std::vector<long double> withNeighbours(const std::vector<long double>& values) {
    std::vector<long double> around;
    for (const long double value : values) {
        around.push_back(std::nextafter(value, -std::numeric_limits<long double>::infinity()));
        around.push_back(value);
        around.push_back(std::nextafter(value, std::numeric_limits<long double>::infinity()));
    }
    return around;
}

TEST(FixedDecimals, RandomMantissasOverEveryExponentAreWrittenAsPrintfDoes) {
    std::mt19937_64 random(20240516);
    std::uniform_int_distribution<int> exponents(std::numeric_limits<long double>::min_exponent - 64,
                                                 std::numeric_limits<long double>::max_exponent - 1);
    std::vector<long double> values;
    for (int n = 0; n < 2000; ++n) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        values.push_back(std::ldexp(static_cast<long double>(mantissa), exponents(random) - 63));
    }
    expectFixedLikePrintf(withNegatives(values), someDecimals);
}

TEST(FixedDecimals, RandomValuesOfEverydaySizesAreWrittenAsPrintfDoes) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> exponents(-70, 70);
    std::vector<long double> values;
    for (int n = 0; n < 20000; ++n) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        values.push_back(std::ldexp(static_cast<long double>(mantissa), exponents(random) - 63));
    }
    expectFixedLikePrintf(withNegatives(values), everyDecimals());
}

// Random floats of every exponent, and of the diameters of rods, scaled as
// the station table scales them, at its decimals.
TEST(FixedDecimals, FloatsScaledAsTheStationTableScalesThemAreWrittenAsPrintfDoes) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> diameters(0.0f, 3.0f);
    std::vector<float> floats;
    for (int n = 0; n < 50000; ++n) {
        std::uint32_t bits = static_cast<std::uint32_t>(random());
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) floats.push_back(value);
        floats.push_back(diameters(random));
    }
    constexpr long double inch = 2.54L;
    std::vector<long double> millimetres, inches;
    for (const float f : floats) {
        millimetres.push_back(f * 10.0L);
        millimetres.push_back(f * 5.0L);
        inches.push_back(f / inch);
        inches.push_back(f / (2 * inch));
    }
    for (int position = 0; position <= 600; ++position) millimetres.push_back(position / inch);
    expectFixedLikePrintf(millimetres, {2});
    expectFixedLikePrintf(inches, {4});
}

// Odd multiples of 2^-(d+1) lie exactly halfway between two values of d
// decimals; halves go to the even neighbour, their neighbours away from it.
TEST(FixedDecimals, ExactHalvesAndTheirNeighboursAreRoundedAsPrintfDoes) {
    for (int decimals = 0; decimals <= 19; ++decimals) {
        std::vector<long double> halves;
        for (long odd = 1; odd < 4000; odd += 2)
            halves.push_back(std::ldexp(static_cast<long double>(odd), -decimals - 1));
        for (long odd = 1; odd < 200; odd += 2)
            halves.push_back(std::ldexp(static_cast<long double>((std::uint64_t{1} << 62) + odd), -decimals - 1));
        expectFixedLikePrintf(withNegatives(withNeighbours(halves)), {decimals});
    }
}

// The decimal halves that binary cannot hold (1.005, 2.675, 5e-20 ...), the
// long doubles nearest them and their neighbours.
TEST(FixedDecimals, DecimalRoundingBoundariesAreWrittenAsPrintfDoes) {
    std::vector<long double> boundaries;
    for (int decimals = 0; decimals <= 19; ++decimals)
        for (const char* digits : {"0", "1", "2", "7", "12", "99", "1234567", "999999999"}) {
            const std::string text = std::string(digits) + "5e-" + std::to_string(decimals + 1);
            boundaries.push_back(std::strtold(text.c_str(), nullptr));
        }
    for (const char* text : {"1.005", "2.675", "0.125", "0.375", "1.0049999999999999", "9.995", "99.995", "0.00005",
                             "1e19", "18446744073709551615.5", "9.9999999999999999995"})
        boundaries.push_back(std::strtold(text, nullptr));
    expectFixedLikePrintf(withNegatives(withNeighbours(boundaries)), everyDecimals());
}

TEST(FixedDecimals, ZerosExtremesAndPowersOfTwoAreWrittenAsPrintfDoes) {
    using Limits = std::numeric_limits<long double>;
    std::vector<long double> values{0.0L,
                                    Limits::max(),
                                    Limits::min(),
                                    Limits::denorm_min(),
                                    FLT_MAX,
                                    FLT_MAX * 10.0L,
                                    FLT_MIN,
                                    std::numeric_limits<float>::denorm_min(),
                                    DBL_MAX,
                                    DBL_MIN,
                                    Limits::infinity(),
                                    Limits::quiet_NaN()};
    for (int power = Limits::min_exponent - 64; power < Limits::max_exponent; power += 97) {
        values.push_back(std::ldexp(1.0L, power));
        values.push_back(std::ldexp(1.0L, power) * 3);
    }
    std::vector<long double> near128Bits;
    for (int power = -140; power <= 140; ++power) near128Bits.push_back(std::ldexp(1.0L, power));
    expectFixedLikePrintf(withNegatives(withNeighbours(values)), someDecimals);
    expectFixedLikePrintf(withNegatives(withNeighbours(near128Bits)), everyDecimals());
    EXPECT_EQ(fixedDecimals(-0.0L, 2), "-0.00");
    EXPECT_EQ(fixedDecimals(-0.001L, 2), "-0.00");
    EXPECT_EQ(fixedDecimals(0.125L, 2), "0.12");
    EXPECT_EQ(fixedDecimals(2.5L, 0), "2");
}

TEST(FixedDecimals, RefusesDecimalsOutsideZeroToNineteen) {
    EXPECT_THROW(fixedDecimals(1.0L, -1), std::invalid_argument);
    EXPECT_THROW(fixedDecimals(1.0L, 20), std::invalid_argument);
}

// significantDigits (std::to_chars) against printf's "%.*g", on every float
// to 9 digits (enough for each to read back) and to the 6, 7 and 10 digits
// the tables and pages use; reports the first mismatches.
void expectNineDigitsLikePrintf(const std::vector<float>& values) {
    int mismatches = 0;
    for (const float value : values) {
        for (const int digits : {9, 6, 7, 10}) {
            const std::string expected = printfDigits(value, digits);
            const std::string actual = significantDigits(value, digits);
            if (actual == expected) continue;
            if (++mismatches <= 10) ADD_FAILURE() << hex(value) << " to " << digits << ": " << actual << " instead of " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

std::vector<float> withNegatives(std::vector<float> values) {
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
    return values;
}

// Floats of random bits (every exponent, subnormals, infinities and NaNs of
// both signs), the powers of two and ten and their neighbours.
TEST(SignificantDigits, FloatsOfEveryExponentAreWrittenAsPrintfDoes) {
    std::vector<float> values{0.0f, FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (int power = -149; power <= 127; ++power) values.push_back(std::ldexp(1.0f, power));
    for (int power = -45; power <= 38; ++power) {
        const float ten = std::pow(10.0f, static_cast<float>(power));
        values.insert(values.end(), {ten, std::nextafter(ten, 0.0f), std::nextafter(ten, FLT_MAX)});
    }
    std::mt19937 random(16);
    for (int n = 0; n < 300000; ++n) {
        const std::uint32_t bits = static_cast<std::uint32_t>(random());
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    expectNineDigitsLikePrintf(withNegatives(values));
}

// Floats from 10^-9 to 10^10, spread evenly over the exponents, and the
// diameters of rods.
TEST(SignificantDigits, FloatsOfEverydaySizesAreWrittenAsPrintfDoes) {
    std::mt19937 random(9);
    std::uniform_real_distribution<double> decimalExponents(-9, 10);
    std::uniform_real_distribution<float> diameters(0.0f, 3.0f);
    std::vector<float> values;
    for (int n = 0; n < 300000; ++n) {
        values.push_back(static_cast<float>(std::pow(10.0, decimalExponents(random))));
        values.push_back(diameters(random));
    }
    expectNineDigitsLikePrintf(withNegatives(values));
}

// Floats lying exactly halfway between two numbers of nine significant digits
// (odd multiples of 2^-(k+1) between 10^(8-k) and 10^(9-k)) go to the even
// one; the floats beside them away from it. And the floats just below the
// powers of ten.
TEST(SignificantDigits, ExactHalvesAndTheFloatsBelowPowersOfTenAreWrittenAsPrintfDoes) {
    std::vector<float> values;
    for (int k = -2; k <= 18; ++k) {
        const float high = static_cast<float>(std::pow(10.0, 9 - k));
        auto odd = static_cast<long>(std::ceil(std::ldexp(std::pow(10.0, 8 - k), k + 1))) | 1;
        for (int n = 0; n < 2000 && odd < (1L << 24); ++n, odd += 2) {
            const float half = std::ldexp(static_cast<float>(odd), -k - 1);
            if (half >= high) break;
            values.insert(values.end(), {std::nextafter(half, 0.0f), half, std::nextafter(half, FLT_MAX)});
        }
        float below = high;
        for (int n = 0; n < 50; ++n) values.push_back(below = std::nextafter(below, 0.0f));
    }
    ASSERT_GT(values.size(), 10000u);
    expectNineDigitsLikePrintf(withNegatives(values));
    EXPECT_EQ(significantDigits(std::ldexp(1.0f, -14), 9), "6.10351562e-05");  // 6.103515625e-05, a half
    EXPECT_EQ(significantDigits(-0.0f, 9), "-0");
    EXPECT_EQ(significantDigits(0.085f, 7), "0.085");
}

}  // namespace
}  // namespace kalmor
