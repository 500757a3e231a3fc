#include "platform/CellScreen.h"

#include "platform/RuntimeError.h"

namespace kalmor {

void CellScreen::clear() {
    for (auto& row : cells_) row.fill(Cell{' ', false});
    row_ = 1;
    column_ = 1;
}

void CellScreen::locate(int row, int column) {
    if (row < 1 || row > consoleRows || column < 1 || column > consoleColumns)
        throw RuntimeError(runtime_error_code::illegalFunctionCall, "cursor position");
    row_ = row;
    column_ = column;
}

void CellScreen::newLine() {
    column_ = 1;
    if (row_ < consoleRows) {
        ++row_;
        return;
    }
    for (int r = 0; r + 1 < consoleRows; ++r) cells_[r] = cells_[r + 1];
    cells_[consoleRows - 1].fill(Cell{' ', false});
}

void CellScreen::write(std::string_view text, bool lineEnd) {
    for (const char ch : text) {
        if (column_ > consoleColumns) newLine();
        cells_[row_ - 1][column_ - 1] = Cell{static_cast<unsigned char>(ch), reverse_};
        ++column_;
    }
    if (lineEnd) newLine();
}

std::string CellScreen::rowText(int row) const {
    std::string text;
    for (const Cell& cell : cells_[row - 1]) text += static_cast<char>(cell.character);
    return text;
}

}  // namespace kalmor
