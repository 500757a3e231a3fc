#include <gtest/gtest.h>

#include "core/design/LineClass.h"

namespace kalmor {
namespace {

// Grams per centimetre of a line whose first 30 ft weigh the given grains.
float weightOfGrains(long double grains) { return static_cast<float>(grains * 0.06479891L / 914.4L); }

TEST(LineClass, GrainsOfTheFirstThirtyFeet) {
    // 0.01 g/cm over 914.4 cm is 9.144 g, 141.1 grains.
    EXPECT_NEAR(lineClassOf(0.01f).grains, 141.1135L, 0.0005L);
    EXPECT_EQ(lineClassOf(0.01f).number, 5);
}

struct ClassCase {
    long double grains;
    int number;
};

TEST(LineClass, NearestClassOfTheAftmTable) {
    const ClassCase cases[] = {
        {60, 1},   {80, 2},   {100, 3},  {120, 4},  {140, 5},  {160, 6},  {185, 7},  {210, 8},
        {240, 9},  {280, 10}, {330, 11}, {380, 12}, {55, 1},   {69, 1},   {71, 2},   {172, 6},
        {173, 7},  {197, 7},  {198, 8},  {224, 8},  {226, 9},  {259, 9},  {261, 10}, {304, 10}, {306, 11},
        {354, 11}, {356, 12}, {391, 12},
    };
    for (const ClassCase& c : cases) {
        EXPECT_EQ(lineClassOf(weightOfGrains(c.grains)).number, c.number) << c.grains;
        EXPECT_EQ(lineClassOf(weightOfGrains(c.grains)).range, ClassRange::within) << c.grains;
    }
}

TEST(LineClass, ALinePastEitherEndOfTheTableNamesNoClass) {
    // The table's tolerances: class 1 from 54 grains, class 12 up to 392.
    const struct {
        long double grains;
        ClassRange range;
    } cases[] = {{20, ClassRange::below}, {53.9L, ClassRange::below}, {392.1L, ClassRange::above},
                 {600, ClassRange::above}, {1199.5L, ClassRange::above}, {70557, ClassRange::above}};
    for (const auto& c : cases) {
        const LineClass line = lineClassOf(weightOfGrains(c.grains));
        EXPECT_EQ(line.number, 0) << static_cast<double>(c.grains);
        EXPECT_EQ(line.range, c.range) << static_cast<double>(c.grains);
    }
    EXPECT_STREQ(outsideClassesText(ClassRange::above), "au-delà de la classe 12");
    EXPECT_STREQ(outsideClassesText(ClassRange::below), "en deçà de la classe 1");
}

TEST(LineClass, EachHalfWayMarkBetweenTwoClassesSeparatesThem) {
    const long double centres[] = {60, 80, 100, 120, 140, 160, 185, 210, 240, 280, 330, 380};
    for (int c = 1; c < 12; ++c) {
        const long double mark = (centres[c - 1] + centres[c]) / 2;
        EXPECT_EQ(lineClassOf(weightOfGrains(mark - 0.01L)).number, c) << static_cast<double>(mark);
        EXPECT_EQ(lineClassOf(weightOfGrains(mark + 0.01L)).number, c + 1) << static_cast<double>(mark);
    }
}

TEST(LineClass, ALineWithoutWeightHasNoClass) {
    EXPECT_EQ(lineClassOf(0).number, 0);
    EXPECT_EQ(lineClassOf(0).grains, 0);
    EXPECT_EQ(lineClassOf(-0.01f).number, 0);
    EXPECT_EQ(lineClassOf(0).range, ClassRange::none);
}

}  // namespace
}  // namespace kalmor
