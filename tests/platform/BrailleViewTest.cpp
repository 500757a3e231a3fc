#include "platform/BrailleView.h"

#include <gtest/gtest.h>

#include "platform/BitmapScaling.h"

namespace kalmor {
namespace {

TEST(BitmapScaling, AnyPixelCoveredSetsTheScaledPixel) {
    Bitmap bitmap;
    bitmap.setPixel(0, 0);
    bitmap.setPixel(639, 479);
    bitmap.setPixel(321, 3);
    const std::vector<unsigned char> half = scaledPixels(bitmap, 320, 240);
    ASSERT_EQ(half.size(), 320u * 240u);
    EXPECT_EQ(half[0], 1);
    EXPECT_EQ(half[239 * 320 + 319], 1);
    EXPECT_EQ(half[1 * 320 + 160], 1);
    int set = 0;
    for (const unsigned char pixel : half) set += pixel;
    EXPECT_EQ(set, 3);
}

TEST(BitmapScaling, EnlargedLinesKeepNoGaps) {
    Bitmap bitmap;
    bitmap.line(100, 0, 100, 479);
    bitmap.line(0, 200, 639, 200);
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{640, 960}, Size{1000, 480}, Size{700, 500}}) {
        const std::vector<unsigned char> big = scaledPixels(bitmap, size.width, size.height);
        // The first scaled pixel lying in picture column 100 and row 200.
        const int column = (100 * size.width + 639) / 640;
        const int row = (200 * size.height + 479) / 480;
        for (int y = 0; y < size.height; ++y)
            EXPECT_EQ(big[static_cast<std::size_t>(y) * size.width + column], 1) << size.width << "x" << size.height << " row " << y;
        for (int x = 0; x < size.width; ++x)
            EXPECT_EQ(big[static_cast<std::size_t>(row) * size.width + x], 1) << size.width << "x" << size.height << " column " << x;
        EXPECT_EQ(big[static_cast<std::size_t>(row + 5) * size.width + column + 5], 0);
    }
}

TEST(BitmapScaling, FullSizeKeepsEveryPixel) {
    Bitmap bitmap;
    bitmap.line(0, 0, 639, 479);
    const std::vector<unsigned char> same = scaledPixels(bitmap, 640, 480);
    int set = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            EXPECT_EQ(same[y * 640 + x] != 0, bitmap.pixel(x, y));
            set += same[y * 640 + x];
        }
    EXPECT_EQ(set, bitmap.countSetPixels());
}

TEST(BrailleView, DotsFollowTheBitmapAtEightyByTwentyFive) {
    GraphicsPage page;
    page.bitmap.setPixel(0, 0);      // top-left dot of cell (0, 0)
    page.bitmap.setPixel(4, 18);     // 640/160 = 4 pixels a dot across, 480/100 = 4.8 down: dot (1, 3)
    page.bitmap.setPixel(639, 479);  // bottom-right dot of the last cell
    const std::vector<std::u32string> view = brailleView(page, 25, 80);
    ASSERT_EQ(view.size(), 25u);
    ASSERT_EQ(view[0].size(), 80u);
    EXPECT_EQ(view[0][0], char32_t(0x2800 + 0x01 + 0x80));
    EXPECT_EQ(view[24][79], char32_t(0x2880));
    EXPECT_EQ(view[0][1], U' ');
    EXPECT_EQ(view[12][40], U' ');
}

TEST(BrailleView, AHorizontalLineFillsARowOfCells) {
    GraphicsPage page;
    page.line(0, 240, 639, 240);
    const std::vector<std::u32string> view = brailleView(page, 30, 80);
    // 480/120 = 4 pixels a dot: pixel row 240 is dot row 60, the first dots of cell row 15.
    for (int column = 0; column < 80; ++column) EXPECT_EQ(view[15][column], char32_t(0x2800 + 0x01 + 0x08)) << column;
    EXPECT_EQ(view[14][0], U' ');
}

TEST(BrailleView, LabelsAreTextAtScaledPlacesAndTheirPixelsAreLeftOut) {
    GraphicsPage page;
    page.printAt(30, 75, "200cm");  // drawn in the bitmap and kept as a label
    page.printAt(1, 1, "\x82");     // code page 850 é
    ASSERT_GT(page.bitmap.countSetPixels(), 0);
    const std::vector<std::u32string> view = brailleView(page, 25, 80);
    EXPECT_EQ(view[24].substr(74, 5), U"200cm");
    EXPECT_EQ(view[0][0], U'é');
    for (const std::u32string& row : view)
        for (const char32_t cell : row) EXPECT_TRUE(cell < 0x2800 || cell > 0x28FF) << "a label's pixels became braille";
}

TEST(BrailleView, LabelsOnAWiderTerminalStartAtTheScaledColumn) {
    GraphicsPage page;
    page.printAt(16, 41, "AB");
    const std::vector<std::u32string> view = brailleView(page, 60, 160);
    EXPECT_EQ(view[30].substr(80, 2), U"AB");
    EXPECT_EQ(view[30][82], U' ');
}

}  // namespace
}  // namespace kalmor
