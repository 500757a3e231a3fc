#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/Console.h"

namespace kalmor {

struct Cell {
    unsigned char character = ' ';
    bool reverse = false;
    bool operator==(const Cell&) const = default;
};

// The 25x80 text screen as cells, with the cursor rules of the old console:
// writing past column 80 goes on at the next row, a line end on row 25 scrolls,
// and writing the last cell of row 25 does not scroll. Both consoles keep one.
class CellScreen {
public:
    CellScreen() { clear(); }

    void clear();
    void locate(int row, int column);  // run-time error 5 off the screen
    void write(std::string_view text, bool lineEnd);
    void setReverse(bool reverse) { reverse_ = reverse; }
    bool reverse() const { return reverse_; }

    const Cell& at(int row, int column) const { return cells_[row - 1][column - 1]; }
    // Row text as code page 850 bytes, 80 of them.
    std::string rowText(int row) const;
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_ > consoleColumns ? consoleColumns : column_; }

private:
    void newLine();
    std::array<std::array<Cell, consoleColumns>, consoleRows> cells_{};
    int row_ = 1;
    int column_ = 1;  // 81 after the last cell of a row was written
    bool reverse_ = false;
};

}  // namespace kalmor
