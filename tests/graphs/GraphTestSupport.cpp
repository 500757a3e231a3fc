#include "tests/graphs/GraphTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kalmor::test {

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

std::string toPbm(const Bitmap& bitmap) {
    std::string pbm = "P4\n640 480\n";
    for (int y = 0; y < graphicsHeight; ++y)
        for (int x = 0; x < graphicsWidth; x += 8) {
            unsigned char byte = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (bitmap.pixel(x + bit, y)) byte |= static_cast<unsigned char>(0x80 >> bit);
            pbm.push_back(static_cast<char>(byte));
        }
    return pbm;
}

bool fromPbm(const std::string& pbm, Bitmap& bitmap) {
    const std::string header = "P4\n640 480\n";
    if (pbm.size() != header.size() + graphicsWidth / 8 * graphicsHeight || pbm.compare(0, header.size(), header) != 0)
        return false;
    bitmap.clear();
    std::size_t at = header.size();
    for (int y = 0; y < graphicsHeight; ++y)
        for (int x = 0; x < graphicsWidth; x += 8, ++at)
            for (int bit = 0; bit < 8; ++bit)
                if (static_cast<unsigned char>(pbm[at]) & (0x80 >> bit)) bitmap.setPixel(x + bit, y);
    return true;
}

void expectGoldenPicture(const Bitmap& bitmap, const std::string& fixtureName) {
    const std::filesystem::path fixture = std::filesystem::path(KALMOR_FIXTURES) / fixtureName;
    if (std::getenv("KALMOR_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(fixture.parent_path());
        std::ofstream out(fixture, std::ios::binary);
        out << toPbm(bitmap);
        EXPECT_TRUE(out.good()) << "cannot write " << fixture;
        return;
    }
    std::ifstream in(fixture, std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Bitmap golden;
    const bool readable = fromPbm(stored, golden);
    int differing = 0;
    std::ostringstream first;
    for (int y = 0; y < graphicsHeight && readable; ++y)
        for (int x = 0; x < graphicsWidth; ++x)
            if (bitmap.pixel(x, y) != golden.pixel(x, y) && differing++ == 0)
                first << " first at (" << x << ", " << y << ")";
    if (readable && differing == 0) return;
    const std::filesystem::path actual = std::filesystem::absolute("actual-" + fixtureName);
    std::ofstream(actual, std::ios::binary) << toPbm(bitmap);
    ADD_FAILURE() << (readable ? std::to_string(differing) + " pixels differ from " : "no readable picture in ")
                  << fixture << first.str() << "; the picture drawn is in " << actual;
}

}  // namespace kalmor::test
