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
#include "platform/real/TerminalCapabilities.h"
#include "platform/real/TerminalEncodingProbe.h"
#include "platform/real/TerminalRestore.h"
#include "platform/real/TerminalWrite.h"

namespace kalmor {
namespace {

using namespace std::chrono_literals;

constexpr int pollTimeoutMs = 40;
constexpr int escapeDelayMs = 25;
constexpr auto refreshInterval = 40ms;
constexpr wint_t escapeKey = 27;
// As long as the terminal's other queries may take to be answered.
constexpr auto encodingAnswerTimeout = 500ms;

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

std::u32string asciiNumber(int value) {
    std::u32string digits;
    for (const char c : std::to_string(value)) digits.push_back(static_cast<char32_t>(c));
    return digits;
}

chtype fallbackOf(char32_t glyph) {
    for (const LineFallback& fallback : lineFallbacks)
        if (fallback.glyph == glyph) return fallback.acs();
    return '?';
}

// The terminal's other end is closed: every read fails at once from now on.
bool terminalHungUp() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

NcursesConsole::NcursesConsole() {
    installTerminalRestore();
    const EncodingProbe probe = probeTerminalEncoding(encodingAnswerTimeout);
    characters_ = selectTerminalCharacters(probe.showsUtf8);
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
    // What is written past ncurses stays in place only if it never shifts a row.
    if (!utf8Terminal()) idcok(stdscr, FALSE);
    // The keys typed while the terminal was asked come first, in order.
    for (auto byte = probe.typed.rbegin(); byte != probe.typed.rend(); ++byte) ungetch(static_cast<unsigned char>(*byte));
    // The first screen is drawn whole at the first key poll, or once the
    // program has written for a refresh interval, not blank before it.
    lastRefresh_ = std::chrono::steady_clock::now();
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

void NcursesConsole::putGlyph(int y, int x, char32_t glyph, bool reverse) {
    const attr_t attributes = reverse ? A_REVERSE : A_NORMAL;
    // The terminal's last cell is put in place without moving the cursor, so nothing scrolls.
    const bool lastCell = y == LINES - 1 && x == COLS - 1;
    if (utf8Terminal()) {
        const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
        cchar_t shown;
        setcchar(&shown, text, attributes, 0, nullptr);
        if (lastCell) mvwins_wch(stdscr, y, x, &shown);
        else mvwadd_wch(stdscr, y, x, &shown);
        return;
    }
    const std::optional<unsigned char> byte = characters_.set.byteOf(glyph);
    chtype shown = fallbackOf(glyph) | attributes;
    if (byte && *byte < 0x80) {
        shown = *byte | attributes;
    } else if (byte && !lastCell) {
        shown = ' ' | attributes;
        pastCurses_.push_back({y, x, *byte, reverse});
    }
    if (lastCell) mvwinsch(stdscr, y, x, shown);
    else mvwaddch(stdscr, y, x, shown);
}

void NcursesConsole::refreshTerminal() {
    wrefresh(stdscr);
    if (pastCurses_.empty()) return;
    const std::string reverseOn = capabilitySequence("rev"), attributesOff = capabilitySequence("sgr0");
    std::string out;
    for (const PastCurses& cell : pastCurses_) {
        out += cursorAddress(cell.y, cell.x);
        if (cell.reverse) out += reverseOn;
        out.push_back(static_cast<char>(cell.byte));
        if (cell.reverse) out += attributesOff;
    }
    // Back where ncurses left the cursor.
    out += cursorAddress(getcury(stdscr), getcurx(stdscr));
    pastCurses_.clear();
    writeToTerminal(out);
}

void NcursesConsole::refreshText() {
    lastRefresh_ = std::chrono::steady_clock::now();
    if (overlay_ != nullptr || tooSmall_) return;
    dirty_ = false;
    // Drawn whole: the terminal really cleared (an overlay may have drawn past
    // ncurses), and only what is not blank put on the erased window.
    const bool whole = !shownValid_;
    if (whole) {
        werase(stdscr);
        clearok(curscr, TRUE);
    }
    for (int row = 1; row <= consoleRows; ++row)
        for (int column = 1; column <= consoleColumns; ++column) {
            const Cell& cell = screen_.at(row, column);
            Cell& shown = shown_[row - 1][column - 1];
            if (!whole && shown == cell) continue;
            shown = cell;
            const char32_t glyph = glyphOf(cell.character);
            if (whole && glyph == U' ' && !cell.reverse) continue;
            putGlyph(row - 1, column - 1, glyph, cell.reverse);
        }
    shownValid_ = true;
    // Every character written past ncurses is written again: its refresh may
    // have cleared a row over one of them.
    if (!utf8Terminal()) {
        pastCurses_.clear();
        for (int row = 1; row <= consoleRows; ++row)
            for (int column = 1; column <= consoleColumns; ++column) {
                const Cell& cell = screen_.at(row, column);
                const char32_t glyph = glyphOf(cell.character);
                if (glyph < 0x80) continue;
                const std::optional<unsigned char> byte = characters_.set.byteOf(glyph);
                const bool lastCell = row == LINES && column == COLS;
                if (byte && !lastCell) pastCurses_.push_back({row - 1, column - 1, *byte, cell.reverse});
            }
    }
    wmove(stdscr, screen_.cursorRow() - 1, screen_.cursorColumn() - 1);
    curs_set(cursorVisible_ ? 1 : 0);
    refreshTerminal();
}

// At the next refresh, which the next key poll makes.
void NcursesConsole::redrawWhole() {
    shownValid_ = false;
    dirty_ = true;
}

void NcursesConsole::showTooSmallMessage() {
    werase(stdscr);
    // The terminal is really cleared: an overlay may have drawn past ncurses.
    clearok(curscr, TRUE);
    curs_set(0);
    writeWrapped(U"Agrandissez la fenêtre du terminal à 80 colonnes sur 25 lignes au moins (elle a " +
                 std::u32string(U"") + asciiNumber(COLS) + U" colonnes sur " + asciiNumber(LINES) + U" lignes).");
    refreshTerminal();
}

// The French request shown in place of the screen, broken into lines of the terminal's width.
void NcursesConsole::writeWrapped(const std::u32string& text) {
    int row = 0;
    std::size_t start = 0;
    const auto width = static_cast<std::size_t>(COLS);
    while (start < text.size() && row < LINES) {
        std::size_t end = std::min(text.size(), start + width);
        if (end < text.size()) {
            const std::size_t blank = text.rfind(U' ', end);
            if (blank != std::u32string::npos && blank > start) end = blank;
        }
        for (std::size_t at = start; at < end; ++at) putGlyph(row, static_cast<int>(at - start), text[at], false);
        ++row;
        start = end;
        while (start < text.size() && text[start] == U' ') ++start;
    }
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

void NcursesConsole::showOverlay(TerminalOverlay& overlay) { overlay_ = &overlay; }

void NcursesConsole::hideOverlay() {
    overlay_ = nullptr;
    terminalResized();
}

std::string NcursesConsole::pollKey() {
    endIfRequested();
    if (keyJustTaken_ && beforeWaiting_) beforeWaiting_();
    keyJustTaken_ = false;
    std::string key = nextKey();
    keyJustTaken_ = !key.empty();
    return key;
}

std::string NcursesConsole::nextKey() {
    if (dirty_) refreshText();
    // Keys typed while an answer is awaited come to ncurses once it is settled.
    if (queries_.awaiting()) {
        queries_.collect(std::chrono::milliseconds(pollTimeoutMs));
        if (queries_.awaiting()) return {};
    }
    const std::optional<CursesInput> input = readInput();
    if (!input) {
        // A hang-up the kernel did not signal (no controlling terminal) ends the
        // program as a signalled one does, rather than polling a dead terminal.
        if (terminalHungUp()) requestEnd(SIGHUP);
        endIfRequested();
        return {};
    }
    if (input->isKeyCode && input->value == KEY_RESIZE) {
        terminalResized();
        return {};
    }
    // Keys typed while the terminal is too small to show the screen are dropped.
    if (tooSmall_ && overlay_ == nullptr) return {};
    if (input->isKeyCode) return keyTextOfCursesKey(static_cast<int>(input->value));
    if (input->value == escapeKey) return escapeFollowUp();
    return keyTextOfCharacter(input->value);
}

// The next input within the window's time-out: a key code, or a character (a
// byte of the terminal's 8-bit set read as its character, U+FFFD for a byte
// that shows none).
std::optional<CursesInput> NcursesConsole::readInput() {
    if (utf8Terminal()) {
        wint_t key = 0;
        const int kind = wget_wch(stdscr, &key);
        if (kind == ERR) return std::nullopt;
        return CursesInput{kind == KEY_CODE_YES, static_cast<char32_t>(key)};
    }
    const int key = wgetch(stdscr);
    if (key == ERR) return std::nullopt;
    if (key >= KEY_MIN) return CursesInput{true, static_cast<char32_t>(key)};
    if (key < 0x80) return CursesInput{false, static_cast<char32_t>(key)};
    const char32_t character = characters_.set.characterOf(static_cast<unsigned char>(key));
    return CursesInput{false, character != 0 ? character : U'\uFFFD'};
}

void NcursesConsole::readAgain(const CursesInput& input) {
    if (input.isKeyCode) {
        ungetch(static_cast<int>(input.value));
    } else if (utf8Terminal()) {
        unget_wch(static_cast<wchar_t>(input.value));
    } else {
        const std::optional<unsigned char> byte = characters_.set.byteOf(input.value);
        ungetch(input.value < 0x80 ? static_cast<int>(input.value) : byte ? *byte : '?');
    }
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
        if (!followUp.take(readInput())) break;
        wtimeout(stdscr, escapeDelayMs);
    }
    wtimeout(stdscr, pollTimeoutMs);
    if (const auto& again = followUp.readAgain()) readAgain(*again);
    return followUp.key();
}

}  // namespace kalmor
