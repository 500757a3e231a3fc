#include "platform/real/NcursesConsole.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <stdexcept>

#include <curses.h>

#include "platform/Cp850.h"
#include "platform/real/EscapeFollowUp.h"
#include "platform/real/KeyMapping.h"
#include "platform/real/TerminalLocale.h"
#include "platform/real/TerminalRestore.h"

namespace kalmor {
namespace {

using namespace std::chrono_literals;

constexpr int pollTimeoutMs = 40;
constexpr int escapeDelayMs = 25;
constexpr auto refreshInterval = 40ms;
constexpr wint_t escapeKey = 27;

// Key sequences of other terminals than the one TERM names (tmux, rxvt, the
// Linux console), so that a key is never taken for Esc followed by letters.
struct KeySequence {
    const char* sequence;
    int keyCode;
};
const KeySequence extraKeySequences[] = {
    {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME},
    {"\033[4~", KEY_END}, {"\033[8~", KEY_END}, {"\033[F", KEY_END}, {"\033OF", KEY_END},
    {"\033[2~", KEY_IC}, {"\033[3~", KEY_DC}, {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
    {"\033[A", KEY_UP}, {"\033[B", KEY_DOWN}, {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP}, {"\033OB", KEY_DOWN}, {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT},
    {"\033OP", KEY_F(1)}, {"\033OQ", KEY_F(2)}, {"\033OR", KEY_F(3)}, {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)}, {"\033[14~", KEY_F(4)},
    {"\033[[A", KEY_F(1)}, {"\033[[B", KEY_F(2)}, {"\033[[C", KEY_F(3)}, {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)}, {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)}, {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)},
};

// Stand-ins for the frame's lines when the locale cannot show them.
struct LineFallback {
    char32_t glyph;
    chtype (*acs)();
};
const LineFallback lineFallbacks[] = {
    {U'═', [] { return ACS_HLINE; }}, {U'─', [] { return ACS_HLINE; }},
    {U'║', [] { return ACS_VLINE; }}, {U'│', [] { return ACS_VLINE; }},
    {U'╔', [] { return ACS_ULCORNER; }}, {U'┌', [] { return ACS_ULCORNER; }},
    {U'╗', [] { return ACS_URCORNER; }}, {U'┐', [] { return ACS_URCORNER; }},
    {U'╚', [] { return ACS_LLCORNER; }}, {U'└', [] { return ACS_LLCORNER; }},
    {U'╝', [] { return ACS_LRCORNER; }}, {U'┘', [] { return ACS_LRCORNER; }},
};

char32_t glyphOf(unsigned char byte) {
    if (byte < 32 || byte == 127) return U' ';
    return unicodeOfCp850(byte);
}

chtype fallbackOf(char32_t glyph) {
    for (const LineFallback& fallback : lineFallbacks)
        if (fallback.glyph == glyph) return fallback.acs();
    return '?';
}

// The French request shown in place of the screen, broken into lines of the terminal's width.
void writeWrapped(const std::wstring& text, int width) {
    int row = 0;
    std::size_t start = 0;
    while (start < text.size() && row < LINES) {
        std::size_t end = std::min(text.size(), start + static_cast<std::size_t>(width));
        if (end < text.size()) {
            const std::size_t blank = text.rfind(L' ', end);
            if (blank != std::wstring::npos && blank > start) end = blank;
        }
        mvwaddnwstr(stdscr, row++, 0, text.c_str() + start, static_cast<int>(end - start));
        start = end;
        while (start < text.size() && text[start] == L' ') ++start;
    }
}

// The terminal's other end is closed: every read fails at once from now on.
bool terminalHungUp() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

NcursesConsole::NcursesConsole() {
    utf8Locale_ = selectTerminalCharacterType();
    installTerminalRestore();
    if (newterm(nullptr, stdout, stdin) == nullptr) {
        const char* term = std::getenv("TERM");
        throw std::runtime_error(std::string("KALMOR V : le type de terminal « ") + (term ? term : "") +
                                 " » est inconnu ; le programme ne peut pas s'afficher.");
    }
    markCursesActive(true);
    // Raw: Ctrl-C, Ctrl-\, Ctrl-Z, Ctrl-S and Ctrl-Q are keys like the others,
    // with no signal and no flow control behind them.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    set_escdelay(escapeDelayMs);
    typeahead(-1);
    wtimeout(stdscr, pollTimeoutMs);
    for (const KeySequence& key : extraKeySequences) define_key(key.sequence, key.keyCode);
    terminalResized();
}

NcursesConsole::~NcursesConsole() { restoreTerminal(); }

int NcursesConsole::terminalRows() const { return LINES; }
int NcursesConsole::terminalColumns() const { return COLS; }

void NcursesConsole::clear() {
    screen_.clear();
    changed();
}

void NcursesConsole::locate(int row, int column) {
    screen_.locate(row, column);
    changed();
}

void NcursesConsole::showCursor(bool visible) {
    cursorVisible_ = visible;
    changed();
}

void NcursesConsole::write(std::string_view text, bool lineEnd) {
    screen_.write(text, lineEnd);
    changed();
}

void NcursesConsole::setReverse(bool reverse) { screen_.setReverse(reverse); }

void NcursesConsole::bell() { beep(); }

void NcursesConsole::changed() {
    dirty_ = true;
    if (std::chrono::steady_clock::now() - lastRefresh_ >= refreshInterval) refreshText();
}

void NcursesConsole::drawCell(int row, int column, const Cell& cell) {
    const attr_t attributes = cell.reverse ? A_REVERSE : A_NORMAL;
    const char32_t glyph = glyphOf(cell.character);
    const int y = row - 1;
    const int x = column - 1;
    // The terminal's last cell is put in place without moving the cursor, so nothing scrolls.
    const bool lastCell = y == LINES - 1 && x == COLS - 1;
    if (utf8Locale_ || glyph < 0x80 || std::wctob(static_cast<wint_t>(glyph)) != EOF) {
        const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
        cchar_t shown;
        setcchar(&shown, text, attributes, 0, nullptr);
        if (lastCell) mvwins_wch(stdscr, y, x, &shown);
        else mvwadd_wch(stdscr, y, x, &shown);
    } else {
        const chtype shown = fallbackOf(glyph) | attributes;
        if (lastCell) mvwinsch(stdscr, y, x, shown);
        else mvwaddch(stdscr, y, x, shown);
    }
}

void NcursesConsole::refreshText() {
    lastRefresh_ = std::chrono::steady_clock::now();
    if (overlay_ != nullptr || tooSmall_) return;
    dirty_ = false;
    for (int row = 1; row <= consoleRows; ++row)
        for (int column = 1; column <= consoleColumns; ++column) {
            const Cell& cell = screen_.at(row, column);
            Cell& shown = shown_[row - 1][column - 1];
            if (shownValid_ && shown == cell) continue;
            drawCell(row, column, cell);
            shown = cell;
        }
    shownValid_ = true;
    wmove(stdscr, screen_.cursorRow() - 1, screen_.cursorColumn() - 1);
    curs_set(cursorVisible_ ? 1 : 0);
    wrefresh(stdscr);
}

void NcursesConsole::redrawWhole() {
    shownValid_ = false;
    werase(stdscr);
    clearok(curscr, TRUE);
    refreshText();
}

void NcursesConsole::showTooSmallMessage() {
    werase(stdscr);
    // The terminal is really cleared: an overlay may have drawn past ncurses.
    clearok(curscr, TRUE);
    curs_set(0);
    writeWrapped(L"Agrandissez la fenêtre du terminal à 80 colonnes sur 25 lignes au moins (elle a " +
                     std::to_wstring(COLS) + L" colonnes sur " + std::to_wstring(LINES) + L" lignes).",
                 COLS);
    wrefresh(stdscr);
}

void NcursesConsole::terminalResized() {
    tooSmall_ = LINES < consoleRows || COLS < consoleColumns;
    if (overlay_ != nullptr) {
        overlay_->redraw();
        return;
    }
    if (tooSmall_) showTooSmallMessage();
    else redrawWhole();
}

void NcursesConsole::showOverlay(TerminalOverlay& overlay) {
    overlay_ = &overlay;
    curs_set(0);
}

void NcursesConsole::hideOverlay() {
    overlay_ = nullptr;
    terminalResized();
}

std::string NcursesConsole::pollKey() {
    endIfRequested();
    if (dirty_) refreshText();
    // Keys typed while an answer is awaited come to ncurses once it is settled.
    if (queries_.awaiting()) {
        queries_.collect(std::chrono::milliseconds(pollTimeoutMs));
        if (queries_.awaiting()) return {};
    }
    wint_t key = 0;
    const int kind = wget_wch(stdscr, &key);
    if (kind == ERR) {
        // A hang-up the kernel did not signal (no controlling terminal) ends the
        // program as a signalled one does, rather than polling a dead terminal.
        if (terminalHungUp()) requestEnd(SIGHUP);
        endIfRequested();
        return {};
    }
    if (kind == KEY_CODE_YES && key == KEY_RESIZE) {
        terminalResized();
        return {};
    }
    // Keys typed while the terminal is too small to show the screen are dropped.
    if (tooSmall_ && overlay_ == nullptr) return {};
    if (kind == KEY_CODE_YES) return keyTextOfCursesKey(static_cast<int>(key));
    if (key == escapeKey) return escapeFollowUp();
    return keyTextOfCharacter(static_cast<char32_t>(key));
}

void NcursesConsole::endIfRequested() {
    if (const int signalNumber = endRequested()) throw ProgramMustEnd{signalNumber};
}

// ncurses hands Esc alone once its escape delay is over; what came right behind
// it decides what it was (EscapeFollowUp). The first input is taken only if it
// is already there, the rest of a sequence within the escape delay.
std::string NcursesConsole::escapeFollowUp() {
    EscapeFollowUp followUp;
    wtimeout(stdscr, 0);
    for (;;) {
        wint_t next = 0;
        const int kind = wget_wch(stdscr, &next);
        std::optional<CursesInput> input;
        if (kind != ERR) input = CursesInput{kind == KEY_CODE_YES, static_cast<char32_t>(next)};
        if (!followUp.take(input)) break;
        wtimeout(stdscr, escapeDelayMs);
    }
    wtimeout(stdscr, pollTimeoutMs);
    if (const auto& again = followUp.readAgain()) {
        if (again->isKeyCode)
            ungetch(static_cast<int>(again->value));
        else
            unget_wch(static_cast<wchar_t>(again->value));
    }
    return followUp.key();
}

}  // namespace kalmor
