#pragma once
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace kalmor {

// The graphics page as rows x columns terminal cells of Unicode braille (2x4
// dots a cell, U+2800 block; a cell without dots is a blank), with the page's
// labels written as text at their rows and columns scaled from the 30x80 grid.
// The pixels of the label cells are left out of the braille, since a label's
// pixel rendering is unreadable at that scale. Each row is one UTF-32 string.
std::vector<std::u32string> brailleView(const GraphicsPage& page, int rows, int columns);

}  // namespace kalmor
