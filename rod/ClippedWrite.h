#pragma once
#include <string_view>

#include "platform/Console.h"

namespace kalmor {

// Writes at (row, column) at most what fits before the right border of the
// frame (column 79), so that a long value never runs onto the frame or wraps.
void writeWithinFrame(Console& console, int row, int column, std::string_view text, bool lineEnd = false);

// Erases a row from column up to the frame in normal video: a refused answer.
void eraseToFrame(Console& console, int row, int column);

// Puts back, in normal video, the frame's right side that a long typed answer
// may have covered on that row.
void restoreFrameSide(Console& console, int row);

}  // namespace kalmor
