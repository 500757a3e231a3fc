#pragma once
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace kalmor {

// The graphics page as rows x columns terminal cells of Unicode braille (2x4
// dots a cell, U+2800 block; a cell without dots is a blank). The picture keeps
// its 4:3 shape, taking dots as square, centred with blank margins. The
// labels' pixels are left out of the braille, since a label's pixel rendering
// is unreadable at that scale, and the labels are written as text in the gap
// their cells leave: from its first column, on the row where the lines that
// cross the label are cut (or its middle row when none does). Each row is one
// UTF-32 string.
std::vector<std::u32string> brailleView(const GraphicsPage& page, int rows, int columns);

// A braille cell as one plain character, for a terminal without Unicode: by
// whether it has dots in its upper and in its lower half, a blank, ', . or :.
// Any other character is itself.
char32_t plainOfBraille(char32_t cell);

}  // namespace kalmor
