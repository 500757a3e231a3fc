#include "ui/ClippedWrite.h"

#include <string>

#include "ui/Screen.h"

namespace kalmor {
namespace {
constexpr int lastInnerColumn = consoleColumns - 1;
}

void writeWithinFrame(Console& console, int row, int column, std::string_view text, bool lineEnd) {
    const auto room = static_cast<std::size_t>(column <= lastInnerColumn ? lastInnerColumn - column + 1 : 0);
    writeAt(console, row, column, text.substr(0, room), lineEnd);
}

void restoreFrameSide(Console& console, int row) {
    console.setReverse(false);
    writeAt(console, row, consoleColumns, std::string(1, static_cast<char>(186)));
}

void eraseToFrame(Console& console, int row, int column) {
    console.setReverse(false);
    writeWithinFrame(console, row, column, std::string(consoleColumns, ' '));
}

}  // namespace kalmor
