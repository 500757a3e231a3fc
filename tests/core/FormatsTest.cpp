#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/numbers/Formats.h"

namespace kalmor {
namespace {

struct FloatCase {
    float value;
    const char* free;
};

TEST(FormatFree, FloatsKeepSevenDigitsAndDropTheLeadingZero) {
    const FloatCase cases[] = {
        {1.15f, " 1.15 "},       {0.08f, " .08 "},          {250.0f, " 250 "},       {4.0f, " 4 "},
        {1234567.0f, " 1234567 "}, {12345678.0f, " 1.234568E+07 "}, {-0.5f, "-.5 "},  {0.0f, " 0 "},
        {1e-8f, " 1E-08 "},      {1000.0f, " 1000 "},       {0.01f, " .01 "},        {1.6f, " 1.6 "},
        {0.0000001f, " .0000001 "}, {10000000.0f, " 1E+07 "}, {0.2276f, " .2276 "},  {-1234.5f, "-1234.5 "},
        {9999999.5f, " 1E+07 "}, {0.085f, " .085 "},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFree(c.value), c.free) << c.value;
}

TEST(FormatFree, IntegersWriteAllDigitsAfterTheSignPlace) {
    EXPECT_EQ(formatFree(int16_t{0}), " 0 ");
    EXPECT_EQ(formatFree(int16_t{-3}), "-3 ");
    EXPECT_EQ(formatFree(int16_t{250}), " 250 ");
    EXPECT_EQ(formatFree(std::numeric_limits<int16_t>::min()), "-32768 ");
}

TEST(FormatFree, TextAndFileFormsDropTheBlanks) {
    EXPECT_EQ(formatFreeText(0.25f), " .25");
    EXPECT_EQ(formatFreeText(int16_t{120}), " 120");
    EXPECT_EQ(formatFile(0.08f), ".08");
    EXPECT_EQ(formatFile(-0.5f), "-.5");
    EXPECT_EQ(formatFile(12345678.0f), "1.234568E+07");
    EXPECT_EQ(formatFile(int16_t{210}), "210");
    EXPECT_EQ(formatFile(int16_t{-4}), "-4");
}

struct PictureCase {
    const char* picture;
    long double value;
    const char* text;
};

TEST(FormatPicture, RoundsAndRightAligns) {
    const PictureCase cases[] = {
        {"###", 5, "  5"},
        {"##.##", 0.149L, " 0.15"},
        {"#", 4.6L, "5"},
        {"#.##", 0.08L, "0.08"},
        {"##.##", 0.5L, " 0.50"},
        {"##.##", 123.4L, "%123.40"},
        {" [#.##]  ", 1.5L, " [1.50]  "},
        {"####.##", 3.14159L, "   3.14"},
        {"#.#", 0, "0.0"},
        {"###", 240, "240"},
        {"##", 100, "%100"},
        {"#.###", 0.085L, "0.085"},
        {"##.##", 0, " 0.00"},
        {"###", -5, " -5"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatPicture(c.picture, c.value), c.text) << c.picture << " " << static_cast<double>(c.value);
}

// The value is taken at the 7 digits the free format shows, then rounded to the
// picture's decimals with a half going up in magnitude, as the free format does.
TEST(FormatPicture, HalvesOfTheShownValueRoundUp) {
    const PictureCase cases[] = {
        {"#", 2.5L, "3"},
        {"#", 3.5L, "4"},
        {"###", -2.5L, " -3"},
        {"#.#", 1.25L, "1.3"},
        {"#.#", 1.45f, "1.5"},  // binary 1.4500000
        {"#.#", 1.55f, "1.6"},  // binary 1.5499999
        {"#.#", 1.15f, "1.2"},  // binary 1.1499999
        {"#.##", 1.005f, "1.01"},
        {"##.##", 0.1575f * 10.0L, " 1.58"},
        {"##.##", 0.0975f * 10.0L, " 0.98"},
        {"##.##", 0.0625L * 10, " 0.63"},
        {"##.##", 2.344999L, " 2.34"},
        {"#.##", 0.005L, "0.01"},
        {"#.##", 0.0049L, "0.00"},
        {"#.##", -0.004L, "0.00"},
        {"##.##", 9.995L, "10.00"},
        {"#.##", 9.995L, "%10.00"},
        {" [#.##]  ", 1.125L, " [1.13]  "},
        {"####.##", 1234.5678L, "1234.57"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatPicture(c.picture, c.value), c.text) << c.picture << " " << static_cast<double>(c.value);
}

TEST(NextZone, PadsToTheNextMultipleOfFourteenWithAtLeastOneBlank) {
    std::string line = "Longueur :";
    nextZone(line);
    EXPECT_EQ(line.size(), 14u);
    line = std::string(14, 'x');
    nextZone(line);
    EXPECT_EQ(line.size(), 28u);
    line = std::string(41, 'x');
    nextZone(line);
    EXPECT_EQ(line.size(), 42u);
}

}  // namespace
}  // namespace kalmor
