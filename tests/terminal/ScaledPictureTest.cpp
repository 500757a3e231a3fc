#include "platform/real/sixel/ScaledPicture.h"

#include <gtest/gtest.h>
#include <sixel.h>

#include <cmath>
#include <string>

#include "platform/BitmapScaling.h"
#include "platform/real/sixel/LabelFont.h"
#include "platform/real/sixel/SixelEncoder.h"
#include "tests/graphs/GraphTestSupport.h"

namespace kalmor::test {
namespace {

// 80x25 cells of 6x13 pixels less the last row: 480x312, 65 % of the picture.
constexpr int reducedWidth = 416, reducedHeight = 312;
constexpr int doubledWidth = 1280, doubledHeight = 960;

Pixels scaled(const GraphicsPage& page, int width, int height) {
    return {width, height, scaledPicture(page, width, height)};
}

bool at(const Pixels& pixels, int x, int y) { return pixels.values[static_cast<std::size_t>(y) * pixels.width + x] != 0; }

// The sixel image decoded by libsixel: one palette index a pixel.
Pixels decodedSixel(std::string image, std::vector<unsigned char>& palette) {
    sixel_allocator_t* allocator = nullptr;
    EXPECT_FALSE(SIXEL_FAILED(sixel_allocator_new(&allocator, nullptr, nullptr, nullptr, nullptr)));
    unsigned char* indices = nullptr;
    unsigned char* colours = nullptr;
    int width = 0, height = 0, count = 0;
    const SIXELSTATUS status = sixel_decode_raw(reinterpret_cast<unsigned char*>(image.data()), static_cast<int>(image.size()),
                                                &indices, &width, &height, &colours, &count, allocator);
    Pixels pixels;
    if (!SIXEL_FAILED(status)) {
        pixels = {width, height, std::vector<unsigned char>(indices, indices + static_cast<std::size_t>(width) * height)};
        palette.assign(colours, colours + 3 * 2);
    }
    sixel_allocator_free(allocator, indices);
    sixel_allocator_free(allocator, colours);
    sixel_allocator_unref(allocator);
    return pixels;
}

TEST(ScaledPicture, GoldenPicturesAtSixtyFiveAndTwoHundredPercent) {
    expectGoldenPicture(scaled(garrisonStressPage(), reducedWidth, reducedHeight), "stress-graph-garrison-240-65.pbm");
    expectGoldenPicture(scaled(garrisonStressPage(), doubledWidth, doubledHeight), "stress-graph-garrison-240-200.pbm");
    expectGoldenPicture(scaled(hollowProfilePage(), reducedWidth, reducedHeight), "profile-graph-hollow-210-65.pbm");
    expectGoldenPicture(scaled(hollowProfilePage(), doubledWidth, doubledHeight), "profile-graph-hollow-210-200.pbm");
}

TEST(ScaledPicture, AtFullSizeItIsTheBitmap) {
    const GraphicsPage page = hollowProfilePage();
    const Pixels same = scaled(page, graphicsWidth, graphicsHeight);
    EXPECT_EQ(same.values, pixelsOf(page.bitmap).values);
}

TEST(ScaledPicture, DoubledEveryPixelIsTwoByTwoLabelsIncluded) {
    const GraphicsPage page = garrisonStressPage();
    const Pixels doubled = scaled(page, doubledWidth, doubledHeight);
    int differing = 0;
    for (int y = 0; y < doubledHeight; ++y)
        for (int x = 0; x < doubledWidth; ++x) differing += at(doubled, x, y) != page.bitmap.pixel(x / 2, y / 2);
    EXPECT_EQ(differing, 0);
}

// At 65 % the cells are 5 or 6 pixels by 10 or 11: each label letter is the
// 5x8 font's, one row down in the cell, instead of merged 8x16 pixels.
TEST(ScaledPicture, ReducedLabelsAreLettersOfTheSmallFont) {
    const LabelFont& font = LabelFont::fitting(5, 10);
    ASSERT_EQ(font.width(), 5);
    ASSERT_EQ(font.height(), 8);
    const GraphicsPage page = garrisonStressPage();
    const Pixels reduced = scaled(page, reducedWidth, reducedHeight);
    // The cell's first pixel: the first scaled pixel whose picture pixels start at or after it.
    const auto firstFrom = [](int pixel, int size, int pictureSize) {
        int target = 0;
        while ((target * pictureSize + size - 1) / size < pixel) ++target;
        return target;
    };
    for (const GraphicsLabel& label : page.labels)
        for (std::size_t i = 0; i < label.text.size(); ++i) {
            const int left = firstFrom((label.column - 1 + static_cast<int>(i)) * 8, reducedWidth, graphicsWidth);
            const int top = firstFrom((label.row - 1) * 16, reducedHeight, graphicsHeight) + 1;
            const std::vector<unsigned char>& letter = font.cell(static_cast<unsigned char>(label.text[i]));
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 5; ++x)
                    EXPECT_EQ(at(reduced, left + x, top + y), letter[y * 5 + x] != 0) << label.text << " letter " << i;
        }
    // "10cm/div" on the bottom row: the bottom line runs on both sides of it.
    EXPECT_TRUE(at(reduced, 10, reducedHeight - 1));
    EXPECT_TRUE(at(reduced, 100, reducedHeight - 1));
}

TEST(ScaledPicture, ReducedGridLinesStayWholeOutsideTheLabels) {
    const GraphicsPage page = garrisonStressPage();
    const Pixels reduced = scaled(page, reducedWidth, reducedHeight);
    const std::vector<bool> cells = labelCells(page);
    // The stress grid: eleven lines, 100 kg/cm2 apart, every 47.9 picture rows.
    for (int line = 0; line <= 10; ++line) {
        const int y = static_cast<int>(std::nearbyint(479.0L * line / 10));
        const int row = y * reducedHeight / graphicsHeight;
        for (int x = 0; x < reducedWidth; ++x) {
            // The picture columns the scaled pixel stands for: none may be under a label.
            const int first = (x * graphicsWidth + reducedWidth - 1) / reducedWidth;
            const int last = ((x + 1) * graphicsWidth + reducedWidth - 1) / reducedWidth - 1;
            if (cells[(y / 16) * 80 + first / 8] || cells[(y / 16) * 80 + last / 8]) continue;
            EXPECT_TRUE(at(reduced, x, row)) << "line " << line << " at " << x;
        }
    }
}

TEST(ScaledPicture, TheSixelImageDecodesToTheScaledPicture) {
    struct Case {
        int width, height;
        const char* golden;
    };
    for (const Case& c : {Case{reducedWidth, reducedHeight, "stress-graph-garrison-240-65.pbm"},
                          Case{doubledWidth, doubledHeight, "stress-graph-garrison-240-200.pbm"}}) {
        const std::string image = sixelImage(scaledPicture(garrisonStressPage(), c.width, c.height), c.width, c.height);
        EXPECT_NE(image.find("\"1;1;" + std::to_string(c.width) + ";" + std::to_string(c.height)), std::string::npos);
        std::vector<unsigned char> palette;
        const Pixels decoded = decodedSixel(image, palette);
        ASSERT_EQ(decoded.width, c.width);
        ASSERT_EQ(decoded.height, c.height);
        EXPECT_EQ(palette, (std::vector<unsigned char>{0, 0, 0, 255, 255, 255}));  // white on black
        expectGoldenPicture(decoded, c.golden);
    }
}

}  // namespace
}  // namespace kalmor::test
