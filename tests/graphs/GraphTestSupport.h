#pragma once
#include <set>
#include <string>

#include "platform/Graphics.h"

namespace kalmor::test {

// Whether a pixel is in the cell of a label (text covers the lines under it).
bool underLabel(const GraphicsPage& page, int x, int y);
// Rows (columns) whose every pixel outside the labels is set.
std::set<int> fullRows(const GraphicsPage& page);
std::set<int> fullColumns(const GraphicsPage& page);
// The rows set in one pixel column outside the labels.
std::set<int> rowsSetInColumn(const GraphicsPage& page, int x);

// Binary portable bitmap (P4), 1 for a set pixel.
std::string toPbm(const Bitmap& bitmap);
// False when the text is not a 640x480 P4 picture.
bool fromPbm(const std::string& pbm, Bitmap& bitmap);

// Compares a picture with the golden one in the fixtures folder. On a
// difference, or when the fixture is missing, the picture is written beside the
// test program's working directory and the failure names it. With the
// environment variable KALMOR_UPDATE_GOLDEN set, the fixture is written instead.
void expectGoldenPicture(const Bitmap& bitmap, const std::string& fixtureName);

}  // namespace kalmor::test
