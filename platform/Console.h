#pragma once
#include <string>
#include <string_view>

namespace kalmor {

// Thrown by a real console's key poll when the program must end at once (a
// termination signal, the terminal gone). Not a std::exception, so that the
// program's trap lets it through to the entry point, which saves what would be
// lost and ends the program with that signal.
struct ProgramMustEnd {
    int signalNumber;
};

inline constexpr int consoleRows = 25;
inline constexpr int consoleColumns = 80;

// The 25x80 text console. Texts are code page 850 bytes, one byte a cell.
class Console {
public:
    virtual ~Console() = default;

    virtual void clear() = 0;
    // Row 1..25, column 1..80; anything else is run-time error 5.
    virtual void locate(int row, int column) = 0;
    virtual void showCursor(bool visible) = 0;
    // Writes at the cursor; a line end moves to column 1 of the next row.
    virtual void write(std::string_view text, bool lineEnd = false) = 0;
    virtual void setReverse(bool reverse) = 0;
    virtual void bell() = 0;
    // Empty when no key waits, one character for an ordinary key (code page 850),
    // NUL followed by the scan code for an extended key (0 for a key the program
    // does not know), or Esc followed by the key that came right behind it
    // (platform/KeyText.h). May wait briefly.
    virtual std::string pollKey() = 0;

    virtual int cursorRow() const = 0;
    virtual int cursorColumn() const = 0;
};

}  // namespace kalmor
