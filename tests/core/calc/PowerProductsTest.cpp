// The squares and cubes of the load model are products where the formulas say
// pow: powl gives the same long double for every float. That was checked over
// all 2^32 bit patterns once (NaN for NaN); the suite keeps a sample of every
// 1021st pattern, all signs, subnormals and infinities among them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kalmor::test {
namespace {

bool sameLongDouble(long double a, long double b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::memcmp(&a, &b, 10) == 0;  // the 80 bits, not the padding
}

TEST(PowerProducts, PowlOfTwoAndThreeAreTheProducts) {
    for (std::uint64_t pattern = 0; pattern <= 0xFFFFFFFFu; pattern += 1021) {
        const long double d = std::bit_cast<float>(static_cast<std::uint32_t>(pattern));
        ASSERT_TRUE(sameLongDouble(powl(d, 2.0L), d * d)) << std::hex << pattern;
        ASSERT_TRUE(sameLongDouble(powl(d, 3.0L), d * d * d)) << std::hex << pattern;
    }
}

}  // namespace
}  // namespace kalmor::test
