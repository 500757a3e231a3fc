#include <gtest/gtest.h>

#include "core/numbers/NumberText.h"

namespace kalmor {
namespace {

TEST(TextToNumber, ReadsTheLeadingNumber) {
    EXPECT_EQ(textToNumber("12abc"), 12.0L);
    EXPECT_EQ(textToNumber("abc"), 0.0L);
    EXPECT_EQ(textToNumber("  -2.5"), -2.5L);
    EXPECT_EQ(textToNumber(".08"), 0.08L);
    EXPECT_EQ(textToNumber("1.5E+02x"), 150.0L);
    EXPECT_EQ(textToNumber("1e"), 1.0L);
    EXPECT_EQ(textToNumber("-"), 0.0L);
    EXPECT_TRUE(isDecimalNumber("1.234568E+07"));
    EXPECT_FALSE(isDecimalNumber("12abc"));
    EXPECT_FALSE(isDecimalNumber("."));
}

}  // namespace
}  // namespace kalmor
