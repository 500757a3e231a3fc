#pragma once
#include <string_view>

#include "platform/Console.h"

namespace kalmor {

// Cursor to (row, column), then the text, with or without a line end.
inline void writeAt(Console& console, int row, int column, std::string_view cp850Text, bool lineEnd = false) {
    console.locate(row, column);
    console.write(cp850Text, lineEnd);
}

}  // namespace kalmor
