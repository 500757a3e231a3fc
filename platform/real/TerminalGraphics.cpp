#include "platform/real/TerminalGraphics.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <curses.h>

#include "platform/BrailleView.h"
#include "platform/real/SixelPicture.h"
#include "platform/real/TerminalWrite.h"

namespace kalmor {
namespace {

using namespace std::chrono_literals;

constexpr auto answerTimeout = 500ms;
// XTWINOPS: the text area in pixels, then the character cell.
constexpr const char* windowSizeQueries = "\033[14t\033[16t";
// The cell taken when nothing tells the window's size in pixels and only sixel
// can show the graph: that of xterm's default font.
constexpr PixelSize assumedCell{6, 13};

}  // namespace

GraphicsUnavailable::GraphicsUnavailable()
    : std::runtime_error(
          "KALMOR V : ce terminal ne peut afficher ni graphiques sixel ni caractères Unicode ; "
          "le mode graphique est impossible. Cette machine n'a aucune locale UTF-8 : installez "
          "le paquet locales (apt-get install locales, puis dpkg-reconfigure locales), ou lancez "
          "le programme dans un terminal qui affiche le sixel (xterm -ti vt340, mlterm, foot...).") {}

void TerminalGraphics::askTerminal() { console_.queries().send("", answerTimeout); }

bool TerminalGraphics::sixelTerminal() {
    if (!sixel_) {
        console_.queries().settle();
        sixel_ = console_.queries().answers().sixel;
    }
    return *sixel_;
}

void TerminalGraphics::enter() {
    if (console_.unicodeMissing() && !sixelTerminal()) throw GraphicsUnavailable();
    if (page_) page_->clear();
    active_ = true;
    console_.showOverlay(*this);
    // Blank from the picture's first refresh on (present), which clears the
    // whole window: the mode left before any picture costs the terminal nothing.
    clearWindow(false);
}

GraphicsPage& TerminalGraphics::page() {
    if (!page_) page_ = std::make_unique<GraphicsPage>();
    return *page_;
}

void TerminalGraphics::present() {
    if (!active_) return;
    curs_set(0);
    const std::optional<SixelPlacement> placement = sixelTerminal() ? sixelPlacement() : std::nullopt;
    if (placement && presentSixel(*placement)) return;
    if (!console_.unicodeMissing()) {
        presentBraille();
    } else {  // a window with no room for the picture, or no sixel module
        clearWindow(true);
        wrefresh(stdscr);
    }
}

void TerminalGraphics::leave() {
    if (!active_) return;
    active_ = false;
    wbkgdset(stdscr, ' ');
    console_.hideOverlay();
}

// The window's size in pixels: from the terminal's size record when it holds
// one, else asked of the terminal; else assumed when no braille can stand in.
std::optional<SixelPlacement> TerminalGraphics::sixelPlacement() {
    const int rows = console_.terminalRows(), columns = console_.terminalColumns();
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_ypixel > 0)
        return placeSixelPicture({size.ws_xpixel, size.ws_ypixel, rows, columns});
    TerminalQueries& queries = console_.queries();
    queries.send(windowSizeQueries, answerTimeout);
    queries.settle();
    const TerminalAnswers& answers = queries.answers();
    if (answers.textArea) return placeSixelPicture({answers.textArea->width, answers.textArea->height, rows, columns});
    std::optional<PixelSize> cell = answers.cell;
    if (!cell && console_.unicodeMissing()) cell = assumedCell;
    if (!cell) return std::nullopt;
    return placeSixelPicture({cell->width * columns, cell->height * rows, rows, columns});
}

bool TerminalGraphics::presentSixel(const SixelPlacement& placement) {
    const auto [width, height] = placement.size;
    const std::optional<std::string> picture = sixelPicture(page(), width, height);
    if (!picture) return false;
    clearWindow(true);
    wrefresh(stdscr);
    writeToTerminal("\033[" + std::to_string(placement.row + 1) + ";" + std::to_string(placement.column + 1) + "H" +
                    *picture);
    return true;
}

void TerminalGraphics::presentBraille() {
    const int rows = console_.terminalRows();
    const int columns = console_.terminalColumns();
    const std::vector<std::u32string> view = brailleView(page(), rows, columns);
    const bool plain = !console_.utf8Terminal();
    clearWindow(false);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const char32_t cell = view[row][column];
            console_.putGlyph(row, column, plain ? plainOfBraille(cell) : cell, false);
        }
    console_.refreshTerminal();
}

// The whole window blank at the next refresh, really cleared (a picture may
// have been drawn past ncurses), in the picture's background colour or the
// terminal's own.
void TerminalGraphics::clearWindow(bool pictureBackground) {
    wbkgdset(stdscr, ' ' | (pictureBackground ? COLOR_PAIR(pictureBackgroundPair()) : 0));
    werase(stdscr);
    clearok(curscr, TRUE);
}

// A colour pair of black, the picture's background, set up the first time; the
// terminal's own colours stay those of the text screen.
short TerminalGraphics::pictureBackgroundPair() {
    if (!backgroundPair_) {
        backgroundPair_ = 0;
        if (has_colors() && start_color() == OK) {
            use_default_colors();
            if (init_pair(1, COLOR_WHITE, COLOR_BLACK) == OK) backgroundPair_ = 1;
        }
    }
    return *backgroundPair_;
}

}  // namespace kalmor
