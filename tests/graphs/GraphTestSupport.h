#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace kalmor::test {

// The pages of the golden pictures: the Garrison stress curve of a 240 cm rod,
// and the profile of a hollow 210 cm rod named with accents.
GraphicsPage garrisonStressPage();
GraphicsPage hollowProfilePage();

// Whether a pixel is in the cell of a label (text covers the lines under it).
bool underLabel(const GraphicsPage& page, int x, int y);
// Rows (columns) whose every pixel outside the labels is set.
std::set<int> fullRows(const GraphicsPage& page);
std::set<int> fullColumns(const GraphicsPage& page);
// The rows set in one pixel column outside the labels.
std::set<int> rowsSetInColumn(const GraphicsPage& page, int x);

// A picture as the screen gets it: width x height pixels, one byte (0 or 1) a pixel, row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> values;
};
Pixels pixelsOf(const Bitmap& bitmap);

// Binary portable bitmap (P4), 1 for a set pixel.
std::string toPbm(const Pixels& pixels);
// False when the text is not a P4 picture.
bool fromPbm(const std::string& pbm, Pixels& pixels);

// Compares a picture with the golden one in the fixtures folder. On a
// difference, or when the fixture is missing, the picture is written beside the
// test program's working directory and the failure names it. With the
// environment variable KALMOR_UPDATE_GOLDEN set, the fixture is written instead.
void expectGoldenPicture(const Pixels& pixels, const std::string& fixtureName);
void expectGoldenPicture(const Bitmap& bitmap, const std::string& fixtureName);

}  // namespace kalmor::test
