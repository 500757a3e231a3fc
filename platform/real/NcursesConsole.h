#pragma once
#include <array>
#include <chrono>
#include <optional>
#include <functional>
#include <string>
#include <string_view>

#include <vector>

#include "platform/CellScreen.h"
#include "platform/Console.h"
#include "platform/real/EscapeFollowUp.h"
#include "platform/real/TerminalLocale.h"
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
//
// At start the terminal is asked whether it shows UTF-8 (TerminalEncodingProbe.h).
// In a terminal that shows a byte a character, ncurses runs in the C character
// type: it writes ASCII and the terminal's line-drawing characters, and the
// characters of the terminal's 8-bit set are written past it, in place of the
// blanks it holds for them, after each of its refreshes (it is kept from
// shifting characters along a row); keys are read as bytes of that set.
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

    // The graphics mode: the overlay takes the terminal (with no cursor once it
    // draws itself) until it is hidden, then the text screen is drawn again whole.
    void showOverlay(TerminalOverlay& overlay);
    void hideOverlay();

    // Called before the program waits for a key, once after each key taken.
    void beforeWaitingForKey(std::function<void()> call) { beforeWaiting_ = std::move(call); }

    // One character at a cell of the terminal (from 0, 0), in the terminal's
    // characters: a stand-in (a line-drawing character, or '?') for what they lack.
    void putGlyph(int y, int x, char32_t glyph, bool reverse);
    // ncurses' refresh, then the characters written past it.
    void refreshTerminal();

    // The terminal's answers are read by the key polls while a query awaits them.
    TerminalQueries& queries() { return queries_; }
    bool utf8Terminal() const { return characters_.set.isUtf8(); }
    bool unicodeMissing() const { return characters_.unicodeMissing; }
    int terminalRows() const;
    int terminalColumns() const;

private:
    void changed();
    void refreshText();
    void redrawWhole();
    void showTooSmallMessage();
    void terminalResized();
    std::string nextKey();
    std::string escapeFollowUp();
    std::optional<CursesInput> readInput();
    void readAgain(const CursesInput& input);
    void writeWrapped(const std::u32string& text);
    // Throws ProgramMustEnd once a signal has asked the program to end.
    static void endIfRequested();

    CellScreen screen_;
    std::array<std::array<Cell, consoleColumns>, consoleRows> shown_{};
    bool shownValid_ = false;
    bool dirty_ = true;
    bool cursorVisible_ = true;
    bool tooSmall_ = false;
    TerminalCharacters characters_;
    // A character of the terminal's 8-bit set, written past ncurses.
    struct PastCurses {
        int y, x;
        unsigned char byte;
        bool reverse;
    };
    std::vector<PastCurses> pastCurses_;
    TerminalOverlay* overlay_ = nullptr;
    std::function<void()> beforeWaiting_;
    bool keyJustTaken_ = true;
    TerminalQueries queries_;
    std::chrono::steady_clock::time_point lastRefresh_{};
};

}  // namespace kalmor
