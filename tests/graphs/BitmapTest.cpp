#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ConsoleFont.h"
#include "platform/Cp850.h"
#include "platform/Graphics.h"

namespace kalmor::test {
namespace {

bool rowIsFull(const Bitmap& bitmap, int y) {
    for (int x = 0; x < graphicsWidth; ++x)
        if (!bitmap.pixel(x, y)) return false;
    return true;
}

bool columnIsFull(const Bitmap& bitmap, int x) {
    for (int y = 0; y < graphicsHeight; ++y)
        if (!bitmap.pixel(x, y)) return false;
    return true;
}

struct RoundingCase {
    long double x, y;
    int pixelX, pixelY;  // -1: off the picture, nothing drawn
};

class LineRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(LineRounding, APointLandsOnTheNearestPixelWithHalvesToEven) {
    const RoundingCase c = GetParam();
    Bitmap bitmap;
    bitmap.line(c.x, c.y, c.x, c.y);
    if (c.pixelX < 0) {
        EXPECT_EQ(bitmap.countSetPixels(), 0);
    } else {
        EXPECT_EQ(bitmap.countSetPixels(), 1);
        EXPECT_TRUE(bitmap.pixel(c.pixelX, c.pixelY));
    }
}

INSTANTIATE_TEST_SUITE_P(Bitmap, LineRounding,
                         ::testing::Values(RoundingCase{0.5L, 0, 0, 0}, RoundingCase{1.5L, 0, 2, 0},
                                           RoundingCase{2.5L, 0, 2, 0}, RoundingCase{2.5000001L, 0, 3, 0},
                                           RoundingCase{3.4999L, 7.5L, 3, 8}, RoundingCase{10, 6.5L, 10, 6},
                                           RoundingCase{-0.5L, -0.5L, 0, 0}, RoundingCase{638.5L, 478.5L, 638, 478},
                                           RoundingCase{639.5L, 10, -1, -1}, RoundingCase{10, 479.5L, -1, -1},
                                           RoundingCase{-0.6L, 10, -1, -1}, RoundingCase{239.5L, 239.5L, 240, 240}));

TEST(Bitmap, LineEndsAreRoundedBeforeTheLineIsDrawn) {
    Bitmap bitmap;
    bitmap.line(0.4L, 0.4L, 9.6L, 0.4L);
    EXPECT_EQ(bitmap.countSetPixels(), 11);
    for (int x = 0; x <= 10; ++x) EXPECT_TRUE(bitmap.pixel(x, 0)) << x;
}

TEST(Bitmap, SlopedLineIsContinuousAndJoinsItsEnds) {
    Bitmap bitmap;
    bitmap.line(10, 20, 110, 70);
    EXPECT_EQ(bitmap.countSetPixels(), 101);  // one pixel per column of the longer extent
    EXPECT_TRUE(bitmap.pixel(10, 20));
    EXPECT_TRUE(bitmap.pixel(110, 70));
    EXPECT_TRUE(bitmap.pixel(60, 45));
    for (int x = 10; x <= 110; ++x) {
        int inColumn = 0;
        for (int y = 0; y < graphicsHeight; ++y) inColumn += bitmap.pixel(x, y);
        EXPECT_EQ(inColumn, 1) << x;
    }
}

TEST(Bitmap, LinesAcrossTheEdgesAreClipped) {
    Bitmap bitmap;
    bitmap.line(-100, 10, 1000, 10);
    EXPECT_TRUE(rowIsFull(bitmap, 10));
    EXPECT_EQ(bitmap.countSetPixels(), graphicsWidth);

    bitmap.clear();
    bitmap.line(-10, -10, 700, 700);
    EXPECT_EQ(bitmap.countSetPixels(), graphicsHeight);
    for (int i = 0; i < graphicsHeight; ++i) EXPECT_TRUE(bitmap.pixel(i, i)) << i;
}

TEST(Bitmap, LinesWhollyOutsideDrawNothing) {
    Bitmap bitmap;
    bitmap.line(-5, -5, -1, 400);
    bitmap.line(0, -3, 639, -1);
    bitmap.line(640, 0, 900, 479);
    bitmap.line(100, 480, 200, 1e9L);
    EXPECT_EQ(bitmap.countSetPixels(), 0);
}

TEST(Bitmap, FarAwayEndsAreClippedToTheSameLine) {
    Bitmap bitmap;
    bitmap.line(-1e30L, 5, 1e30L, 5);
    EXPECT_TRUE(rowIsFull(bitmap, 5));
    bitmap.line(3, -1e300L, 3, 1e300L);
    EXPECT_TRUE(columnIsFull(bitmap, 3));
    EXPECT_EQ(bitmap.countSetPixels(), graphicsWidth + graphicsHeight - 1);

    bitmap.clear();
    bitmap.line(-std::numeric_limits<long double>::max(), 5, std::numeric_limits<long double>::max(), 5);
    EXPECT_TRUE(rowIsFull(bitmap, 5));
    EXPECT_EQ(bitmap.countSetPixels(), graphicsWidth);

    bitmap.clear();
    bitmap.line(-1e7L, -1e7L, 1e7L, 1e7L);
    EXPECT_EQ(bitmap.countSetPixels(), graphicsHeight);
    for (int i = 0; i < graphicsHeight; ++i) EXPECT_TRUE(bitmap.pixel(i, i)) << i;
}

TEST(Bitmap, EndsThatAreNotNumbersDrawNothing) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    Bitmap bitmap;
    bitmap.line(nan, 0, 10, 10);
    bitmap.line(0, 0, inf, 10);
    bitmap.line(-inf, 5, inf, 5);
    EXPECT_EQ(bitmap.countSetPixels(), 0);
}

TEST(Bitmap, ClearWipesThePicture) {
    Bitmap bitmap;
    bitmap.line(0, 0, 639, 479);
    ASSERT_GT(bitmap.countSetPixels(), 0);
    bitmap.clear();
    EXPECT_EQ(bitmap.countSetPixels(), 0);
}

// The cell at (row, column) holds exactly the font's glyph of the character.
void expectGlyphInCell(const Bitmap& bitmap, int row, int column, char32_t character) {
    const auto& glyph = ConsoleFont::vga().glyph(character);
    for (int r = 0; r < graphicsCellHeight; ++r)
        for (int c = 0; c < graphicsCellWidth; ++c)
            ASSERT_EQ(bitmap.pixel((column - 1) * 8 + c, (row - 1) * 16 + r), (glyph[r] & (0x80 >> c)) != 0)
                << "row " << row << " column " << column << " pixel " << c << "," << r;
}

TEST(GraphicsText, CharactersFillTheirCellsOfTheThirtyByEightyGrid) {
    GraphicsPage page;
    page.printAt(30, 79, "Az");
    expectGlyphInCell(page.bitmap, 30, 79, U'A');
    expectGlyphInCell(page.bitmap, 30, 80, U'z');
    page.printAt(1, 1, "K");
    expectGlyphInCell(page.bitmap, 1, 1, U'K');
    // Nothing outside those three cells.
    int inCells = 0;
    for (int y = 0; y < graphicsHeight; ++y)
        for (int x = 0; x < graphicsWidth; ++x)
            if (page.bitmap.pixel(x, y)) {
                const bool bottomRight = y >= 464 && x >= 624;
                const bool topLeft = y < 16 && x < 8;
                EXPECT_TRUE(bottomRight || topLeft) << x << "," << y;
                ++inCells;
            }
    EXPECT_GT(inCells, 0);
}

TEST(GraphicsText, AccentedCharactersUseTheirOwnGlyphs) {
    GraphicsPage page;
    page.printAt(10, 10, cp850("éà"));
    expectGlyphInCell(page.bitmap, 10, 10, U'é');
    expectGlyphInCell(page.bitmap, 10, 11, U'à');
    EXPECT_NE(ConsoleFont::vga().glyph(U'é'), ConsoleFont::vga().glyph(U'e'));
    EXPECT_NE(ConsoleFont::vga().glyph(U'é'), ConsoleFont::vga().glyph(U'?'));
}

TEST(GraphicsText, TextCoversWhatWasDrawnUnderIt) {
    GraphicsPage page;
    page.line(0, 20, 639, 20);  // through the cells of row 2
    page.printAt(2, 3, "  ");
    for (int x = 16; x < 32; ++x) EXPECT_FALSE(page.bitmap.pixel(x, 20)) << x;
    EXPECT_TRUE(page.bitmap.pixel(15, 20));
    EXPECT_TRUE(page.bitmap.pixel(32, 20));
}

TEST(GraphicsText, OnlyThePartInsideTheGridIsDrawnAndKept) {
    GraphicsPage page;
    page.printAt(5, 78, "ABCDE");
    page.printAt(31, 1, "off");
    page.printAt(0, 1, "off");
    page.printAt(6, 81, "off");
    page.printAt(7, -1, "xyZ");
    ASSERT_EQ(page.labels.size(), 2u);
    EXPECT_EQ(page.labels[0].row, 5);
    EXPECT_EQ(page.labels[0].column, 78);
    EXPECT_EQ(page.labels[0].text, "ABC");
    EXPECT_EQ(page.labels[1].row, 7);
    EXPECT_EQ(page.labels[1].column, 1);
    EXPECT_EQ(page.labels[1].text, "Z");
    expectGlyphInCell(page.bitmap, 5, 80, U'C');
    expectGlyphInCell(page.bitmap, 7, 1, U'Z');
    for (int y = 0; y < 16 * 4; ++y)  // rows 1 to 4 untouched
        for (int x = 0; x < graphicsWidth; ++x) ASSERT_FALSE(page.bitmap.pixel(x, y));
}

TEST(GraphicsText, ClearingThePageDropsTheLabels) {
    GraphicsPage page;
    page.printAt(1, 1, "X");
    page.line(0, 100, 10, 100);
    page.clear();
    EXPECT_TRUE(page.labels.empty());
    EXPECT_EQ(page.bitmap.countSetPixels(), 0);
}

}  // namespace
}  // namespace kalmor::test
