#pragma once
#include <string_view>

#include "platform/Console.h"
#include "platform/Cp850.h"
#include "core/numbers/Formats.h"

namespace kalmor {

// Writes at (row, column) at most what fits before the right border of the
// frame (column 79), so that a long value never runs onto the frame or wraps.
void writeWithinFrame(Console& console, int row, int column, std::string_view text, bool lineEnd = false);

// A label (UTF-8), the value in the free number format and its unit, as the
// characteristics screen and the opening summary show each parameter.
template <class Number>
void writeLabelledValue(Console& console, int row, int column, const char* label, Number value, const char* unit) {
    writeWithinFrame(console, row, column, cp850(label) + formatFree(value) + unit);
}

// Erases a row from column up to the frame in normal video: a refused answer.
void eraseToFrame(Console& console, int row, int column);

// Puts back, in normal video, the frame's right side that a long typed answer
// may have covered on that row.
void restoreFrameSide(Console& console, int row);

}  // namespace kalmor
