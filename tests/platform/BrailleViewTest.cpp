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
    // 160x100 dots: the 4:3 picture takes 133x100 of them, 13 blank dot columns on the left.
    GraphicsPage page;
    page.bitmap.setPixel(0, 0);      // dot (13, 0): right column, top row of cell (0, 6)
    page.bitmap.setPixel(4, 18);     // 640/133 = 4.8 pixels a dot across, 480/100 = 4.8 down: dot (13, 3)
    page.bitmap.setPixel(639, 479);  // dot (145, 99): right column, bottom row of cell (24, 72)
    const std::vector<std::u32string> view = brailleView(page, 25, 80);
    ASSERT_EQ(view.size(), 25u);
    ASSERT_EQ(view[0].size(), 80u);
    EXPECT_EQ(view[0][6], char32_t(0x2800 + 0x08 + 0x80));
    EXPECT_EQ(view[24][72], char32_t(0x2880));
    EXPECT_EQ(view[0][0], U' ');
    EXPECT_EQ(view[0][7], U' ');
    EXPECT_EQ(view[24][79], U' ');
    EXPECT_EQ(view[12][40], U' ');
}

TEST(BrailleView, ThePictureKeepsItsShapeCentredWithBlankMargins) {
    Bitmap full;
    for (int y = 0; y < graphicsHeight; ++y)
        for (int x = 0; x < graphicsWidth; ++x) full.setPixel(x, y);
    struct Case {
        int rows, columns;
        int firstRow, lastRow, firstColumn, lastColumn;  // the cells with dots
    };
    const Case cases[] = {
        {25, 80, 0, 24, 6, 72},    // 133x100 dots from dot column 13
        {35, 100, 0, 34, 3, 96},   // 186x140 dots from dot column 7
        {60, 160, 0, 59, 0, 159},  // 320x240 dots: the whole terminal
        {40, 80, 5, 34, 0, 79},    // 160x120 dots from dot row 20
    };
    for (const Case& c : cases) {
        GraphicsPage page;
        page.bitmap = full;
        const std::vector<std::u32string> view = brailleView(page, c.rows, c.columns);
        ASSERT_EQ(view.size(), static_cast<std::size_t>(c.rows));
        for (int row = 0; row < c.rows; ++row)
            for (int column = 0; column < c.columns; ++column) {
                const bool inside = row >= c.firstRow && row <= c.lastRow && column >= c.firstColumn && column <= c.lastColumn;
                EXPECT_EQ(view[row][column] != U' ', inside) << c.columns << "x" << c.rows << " cell " << row << "," << column;
            }
    }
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
    // Picture column 592 is dot 123 of 133, dot 136 of the terminal: cell 68.
    EXPECT_EQ(view[24].substr(68, 5), U"200cm");
    EXPECT_EQ(view[0][6], U'é');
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

TEST(BrailleView, EveryWindowSizeGetsItsCellsAndNoMore) {
    GraphicsPage page;
    page.line(0, 0, 639, 479);
    page.printAt(1, 1, "top left");
    page.printAt(30, 70, "bottom right");
    for (int rows = 1; rows <= 40; rows += 3)
        for (int columns = 1; columns <= 130; columns += 7) {
            const std::vector<std::u32string> view = brailleView(page, rows, columns);
            ASSERT_EQ(view.size(), static_cast<std::size_t>(rows));
            for (const std::u32string& row : view) ASSERT_EQ(row.size(), static_cast<std::size_t>(columns));
        }
}

// Along one axis, the first of `dots` dots standing only for picture pixels from
// `pixel` on (reduced, a dot stands for the pixels whose start falls in it).
int firstDotFrom(int pixel, int dots, int pictureSize) {
    for (int dot = 0; dot < dots; ++dot) {
        const int start = dots > pictureSize ? dot * pictureSize / dots : (dot * pictureSize + dots - 1) / dots;
        if (start >= pixel) return dot;
    }
    return dots;
}

// The dot showing picture pixel `pixel`: the first standing for it alone, else the one covering it.
int dotShowing(int pixel, int dots, int pictureSize) {
    const int first = firstDotFrom(pixel, dots, pictureSize);
    return first < firstDotFrom(pixel + 1, dots, pictureSize) ? first : first - 1;
}

// A label over a horizontal line cuts a gap in it: the text starts at the cell of
// the first dot the label's cells empty, on the row of the line's dots.
TEST(BrailleView, EachLabelStartsAtTheRowAndColumnOfItsGap) {
    struct Label {
        int row, column;
        const char* text;
        int lineInCell;  // the pixel row of the label's cells the line runs along
    };
    // As the graphs put them: the footer and the stress label on a line along
    // their cells' last pixel row, the rod name at the top, others across a cell.
    const Label labels[] = {
        {30, 5, "10cm/div", 15}, {30, 65, " KALMOR V 3.40 ", 15}, {24, 1, "100 kg/cm2/div", 15},
        {1, 1, "Essai", 0},      {28, 1, "1mm/div", 7},           {12, 40, "AB", 3},
        {6, 70, "xyz", 12},
    };
    struct Size {
        int rows, columns;
        int pictureWidth, pictureHeight;  // in dots, 4:3
    };
    const Size sizes[] = {{25, 80, 133, 100}, {35, 100, 186, 140}, {60, 160, 320, 240},
                          {50, 200, 266, 200}, {120, 300, 600, 450}, {200, 400, 800, 600}};
    for (const Size& size : sizes)
        for (const Label& label : labels) {
            GraphicsPage page;
            const int y = (label.row - 1) * graphicsCellHeight + label.lineInCell;
            page.line(0, y, 639, y);
            const std::vector<std::u32string> plain = brailleView(page, size.rows, size.columns);
            page.printAt(label.row, label.column, label.text);
            const std::vector<std::u32string> view = brailleView(page, size.rows, size.columns);
            const int left = (size.columns * 2 - size.pictureWidth) / 2, top = (size.rows * 4 - size.pictureHeight) / 2;
            const int gapRow = (top + dotShowing(y, size.pictureHeight, graphicsHeight)) / 4;
            const int gapColumn =
                (left + firstDotFrom((label.column - 1) * graphicsCellWidth, size.pictureWidth, graphicsWidth)) / 2;
            const std::string where = std::to_string(size.columns) + "x" + std::to_string(size.rows) + " " + label.text;
            // The line runs through that row, and the label takes it from that column.
            EXPECT_NE(plain[gapRow][gapColumn], U' ') << where;
            const std::u32string text(label.text, label.text + std::char_traits<char>::length(label.text));
            EXPECT_EQ(view[gapRow].substr(gapColumn, text.size()), text) << where << " gap at " << gapRow << "," << gapColumn;
            if (gapColumn > 0) {
                EXPECT_EQ(view[gapRow][gapColumn - 1], plain[gapRow][gapColumn - 1]) << where;
            }
        }
}

}  // namespace
}  // namespace kalmor
