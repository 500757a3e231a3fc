#include "tests/graphs/GraphTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/calc/GarrisonCurve.h"
#include "core/graphs/ProfileGraph.h"
#include "core/graphs/StressGraph.h"
#include "platform/Cp850.h"
#include "tests/support/DesignBuilders.h"

namespace kalmor::test {

GraphicsPage garrisonStressPage() {
    RodDesign design;
    createStartupTables(design);
    design.rodLength = 240;
    placeGarrisonCurve(design);
    GraphicsPage page;
    drawStressGraphPage(design, page);
    return page;
}

GraphicsPage hollowProfilePage() {
    RodDesign design;
    createStartupTables(design);
    makeProfile(design, 210, [](int p) {
        return static_cast<float>(0.17 + 0.63 * std::pow(p / 210.0, 1.3) + (p > 180 ? 0.05 : 0.0));
    });
    design.rodName = cp850("Parabolique 7' été");
    design.swellLength = 7;
    design.handleLength = 25;
    design.reelSeatLength = 10;
    design.minWall = 1.5f;
    design.maxWall = 2.5f;
    design.hollowStart = 60;
    GraphicsPage page;
    drawProfileGraphPage(design, page);
    return page;
}

bool underLabel(const GraphicsPage& page, int x, int y) {
    const int row = y / graphicsCellHeight + 1, column = x / graphicsCellWidth + 1;
    for (const GraphicsLabel& label : page.labels)
        if (label.row == row && column >= label.column && column < label.column + static_cast<int>(label.text.size()))
            return true;
    return false;
}

std::set<int> fullRows(const GraphicsPage& page) {
    std::set<int> rows;
    for (int y = 0; y < graphicsHeight; ++y) {
        bool full = true;
        for (int x = 0; x < graphicsWidth && full; ++x) full = page.bitmap.pixel(x, y) || underLabel(page, x, y);
        if (full) rows.insert(y);
    }
    return rows;
}

std::set<int> fullColumns(const GraphicsPage& page) {
    std::set<int> columns;
    for (int x = 0; x < graphicsWidth; ++x) {
        bool full = true;
        for (int y = 0; y < graphicsHeight && full; ++y) full = page.bitmap.pixel(x, y) || underLabel(page, x, y);
        if (full) columns.insert(x);
    }
    return columns;
}

std::set<int> rowsSetInColumn(const GraphicsPage& page, int x) {
    std::set<int> rows;
    for (int y = 0; y < graphicsHeight; ++y)
        if (page.bitmap.pixel(x, y) && !underLabel(page, x, y)) rows.insert(y);
    return rows;
}

Pixels pixelsOf(const Bitmap& bitmap) {
    Pixels pixels{graphicsWidth, graphicsHeight, {}};
    for (int y = 0; y < graphicsHeight; ++y)
        for (int x = 0; x < graphicsWidth; ++x) pixels.values.push_back(bitmap.pixel(x, y) ? 1 : 0);
    return pixels;
}

std::string toPbm(const Pixels& pixels) {
    std::string pbm = "P4\n" + std::to_string(pixels.width) + " " + std::to_string(pixels.height) + "\n";
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; x += 8) {
            unsigned char byte = 0;
            for (int bit = 0; bit < 8 && x + bit < pixels.width; ++bit)
                if (pixels.values[static_cast<std::size_t>(y) * pixels.width + x + bit]) byte |= static_cast<unsigned char>(0x80 >> bit);
            pbm.push_back(static_cast<char>(byte));
        }
    return pbm;
}

bool fromPbm(const std::string& pbm, Pixels& pixels) {
    std::istringstream in(pbm);
    std::string magic;
    int width = 0, height = 0;
    if (!(in >> magic >> width >> height) || magic != "P4" || width <= 0 || height <= 0 || in.get() != '\n') return false;
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 7) / 8;
    const auto at = static_cast<std::size_t>(in.tellg());
    if (pbm.size() != at + rowBytes * height) return false;
    pixels = {width, height, std::vector<unsigned char>(static_cast<std::size_t>(width) * height, 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (static_cast<unsigned char>(pbm[at + y * rowBytes + x / 8]) & (0x80 >> (x % 8)))
                pixels.values[static_cast<std::size_t>(y) * width + x] = 1;
    return true;
}

void expectGoldenPicture(const Pixels& pixels, const std::string& fixtureName) {
    const std::filesystem::path fixture = std::filesystem::path(KALMOR_FIXTURES) / fixtureName;
    if (std::getenv("KALMOR_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(fixture.parent_path());
        std::ofstream out(fixture, std::ios::binary);
        out << toPbm(pixels);
        EXPECT_TRUE(out.good()) << "cannot write " << fixture;
        return;
    }
    std::ifstream in(fixture, std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Pixels golden;
    const bool readable = fromPbm(stored, golden) && golden.width == pixels.width && golden.height == pixels.height;
    int differing = 0;
    std::ostringstream first;
    for (int y = 0; y < pixels.height && readable; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * pixels.width + x;
            if (pixels.values[i] != golden.values[i] && differing++ == 0) first << " first at (" << x << ", " << y << ")";
        }
    if (readable && differing == 0) return;
    const std::filesystem::path actual = std::filesystem::absolute("actual-" + fixtureName);
    std::ofstream(actual, std::ios::binary) << toPbm(pixels);
    ADD_FAILURE() << (readable ? std::to_string(differing) + " pixels differ from " : "no readable picture of that size in ")
                  << fixture << first.str() << "; the picture drawn is in " << actual;
}

void expectGoldenPicture(const Bitmap& bitmap, const std::string& fixtureName) {
    expectGoldenPicture(pixelsOf(bitmap), fixtureName);
}

}  // namespace kalmor::test
