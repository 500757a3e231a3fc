#include "platform/PictureFit.h"

#include <gtest/gtest.h>

namespace kalmor {
namespace {

TEST(PictureFit, TheLargestFourThreeSizeWithinARoom) {
    struct Case {
        int width, height;
        PictureSize expected;
    };
    const Case cases[] = {
        {480, 312, {416, 312}},   // wider than 4:3: the height decides
        {160, 100, {133, 100}},   // braille dots at 80x25
        {320, 240, {320, 240}},   // exactly 4:3
        {400, 600, {400, 300}},   // taller: the width decides
        {1, 1, {1, 0}},
        {0, 300, {0, 0}},
        {-5, 300, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(largestFourThree(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(PictureFit, SixelPicturesFitAboveTheLastRowEnlargedByWholeFactorsAndCentred) {
    struct Case {
        WindowPixels window;
        SixelPlacement expected;
    };
    const Case cases[] = {
        // 80x25 cells of 6x13: 480x312 above the last row, 65 %, one cell from the left.
        {{480, 325, 25, 80}, {{416, 312}, 0, 5}},
        // 10x20 cells: 800x480 above the last row, full size, centred across.
        {{800, 500, 25, 80}, {{640, 480}, 0, 8}},
        // 120x40 cells of 6x13: 720x507 is more than full size but not twice: full size.
        {{720, 520, 40, 120}, {{640, 480}, 1, 7}},
        // 1600x1000 above the last row of 160x50 cells of 10x20: twice the size.
        {{1600, 1020, 51, 160}, {{1280, 960}, 1, 16}},
        // Huge cells: never more than eight times.
        {{40000, 30000, 10, 10}, {{5120, 3840}, 4, 4}},
        // Pixels beyond the last whole cell are not counted.
        {{485, 330, 25, 80}, {{416, 312}, 0, 5}},
    };
    for (const Case& c : cases) {
        const std::optional<SixelPlacement> placement = placeSixelPicture(c.window);
        ASSERT_TRUE(placement) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(*placement, c.expected) << c.window.width << "x" << c.window.height << ": " << placement->size.width
                                          << "x" << placement->size.height << " at " << placement->row << ","
                                          << placement->column;
        const int cellWidth = c.window.width / c.window.columns, cellHeight = c.window.height / c.window.rows;
        EXPECT_LE(placement->column * cellWidth + placement->size.width, c.window.width);
        EXPECT_LE((placement->row + 1) * cellHeight + placement->size.height, c.window.height);
        EXPECT_EQ(placement->size.width * 3, placement->size.height * 4);
    }
}

TEST(PictureFit, AWindowWithoutRoomHasNoPlacement) {
    const WindowPixels windows[] = {{480, 325, 1, 80}, {79, 325, 25, 80}, {480, 24, 25, 80}, {0, 0, 25, 80}, {480, 325, 25, 0}};
    for (const WindowPixels& window : windows)
        EXPECT_FALSE(placeSixelPicture(window)) << window.width << "x" << window.height << " " << window.columns << "x" << window.rows;
}

}  // namespace
}  // namespace kalmor
