#pragma once
#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "platform/CellScreen.h"
#include "platform/Console.h"
#include "platform/real/TerminalQueries.h"

namespace kalmor {

// Something that covers the whole terminal in place of the text screen (the
// graphics mode); it draws itself again when the terminal is resized.
class TerminalOverlay {
public:
    virtual ~TerminalOverlay() = default;
    virtual void redraw() = 0;
};

// The text console on an ncursesw terminal. The cell screen is the truth; it is
// drawn at the top-left of the terminal, refreshed before every key poll and at
// most every few tens of milliseconds while the program writes. The terminal is
// raw: no key sends a signal or stops the display. The key poll throws
// ProgramMustEnd once a signal has asked the program to end (TerminalRestore.h).
class NcursesConsole : public Console {
public:
    NcursesConsole();
    ~NcursesConsole() override;
    NcursesConsole(const NcursesConsole&) = delete;
    NcursesConsole& operator=(const NcursesConsole&) = delete;

    void clear() override;
    void locate(int row, int column) override;
    void showCursor(bool visible) override;
    void write(std::string_view text, bool lineEnd) override;
    void setReverse(bool reverse) override;
    void bell() override;
    std::string pollKey() override;
    int cursorRow() const override { return screen_.cursorRow(); }
    int cursorColumn() const override { return screen_.cursorColumn(); }

    // The graphics mode: the overlay takes the terminal until it is hidden,
    // then the text screen is drawn again whole.
    void showOverlay(TerminalOverlay& overlay);
    void hideOverlay();

    // The terminal's answers are read by the key polls while a query awaits them.
    TerminalQueries& queries() { return queries_; }
    bool utf8Locale() const { return utf8Locale_; }
    int terminalRows() const;
    int terminalColumns() const;

private:
    void changed();
    void refreshText();
    void redrawWhole();
    void showTooSmallMessage();
    void drawCell(int row, int column, const Cell& cell);
    void terminalResized();
    std::string escapeFollowUp();
    // Throws ProgramMustEnd once a signal has asked the program to end.
    static void endIfRequested();

    CellScreen screen_;
    std::array<std::array<Cell, consoleColumns>, consoleRows> shown_{};
    bool shownValid_ = false;
    bool dirty_ = true;
    bool cursorVisible_ = true;
    bool tooSmall_ = false;
    bool utf8Locale_ = false;
    TerminalOverlay* overlay_ = nullptr;
    TerminalQueries queries_;
    std::chrono::steady_clock::time_point lastRefresh_{};
};

}  // namespace kalmor
