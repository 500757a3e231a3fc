#include "platform/real/TerminalGraphics.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <curses.h>

#include "platform/BitmapScaling.h"
#include "platform/BrailleView.h"
#include "platform/DeviceAttributes.h"
#include "platform/real/SixelEncoder.h"

namespace kalmor {
namespace {

using namespace std::chrono_literals;

constexpr auto answerTimeout = 500ms;

void writeAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

// Asks the terminal for its primary device attributes and waits a little for the
// answer, so that a terminal that never answers does not hang the program. Keys
// typed meanwhile are handed back to ncurses.
bool terminalShowsSixel() {
    writeAll("\033[c");
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
        if (scanDeviceAttributes(bytes).complete) break;
    }
    const DeviceAttributesReply reply = scanDeviceAttributes(bytes);
    for (auto byte = reply.otherBytes.rbegin(); byte != reply.otherBytes.rend(); ++byte)
        ungetch(static_cast<unsigned char>(*byte));
    return reply.sixel;
}

// The largest size of the 640x480 picture that fits above the terminal's last
// row (an image reaching the bottom would scroll it), never enlarged.
std::pair<int, int> sixelSize(int rows) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_xpixel == 0 || size.ws_ypixel == 0 || rows < 2)
        return {graphicsWidth, graphicsHeight};
    const double usableHeight = size.ws_ypixel * (rows - 1.0) / rows;
    const double scale = std::min({1.0, size.ws_xpixel / double(graphicsWidth), usableHeight / graphicsHeight});
    return {std::max(1, static_cast<int>(graphicsWidth * scale)), std::max(1, static_cast<int>(graphicsHeight * scale))};
}

}  // namespace

GraphicsUnavailable::GraphicsUnavailable()
    : std::runtime_error(
          "KALMOR V : ce terminal ne peut afficher ni graphiques sixel ni caractères Unicode ; "
          "le mode graphique est impossible (les caractères Unicode demandent une locale UTF-8, "
          "par exemple LANG=C.UTF-8).") {}

TerminalGraphics::Presentation TerminalGraphics::presentation() {
    if (!presentation_) {
        if (terminalShowsSixel()) presentation_ = Presentation::sixel;
        else if (console_.utf8Locale()) presentation_ = Presentation::braille;
        else throw GraphicsUnavailable();
    }
    return *presentation_;
}

void TerminalGraphics::enter() {
    presentation();
    page_.clear();
    active_ = true;
    console_.showOverlay(*this);
    werase(stdscr);
    wrefresh(stdscr);
}

void TerminalGraphics::present() {
    if (!active_) return;
    if (presentation() == Presentation::sixel) presentSixel();
    else presentBraille();
}

void TerminalGraphics::leave() {
    if (!active_) return;
    active_ = false;
    console_.hideOverlay();
}

void TerminalGraphics::presentSixel() {
    werase(stdscr);
    wrefresh(stdscr);
    const auto [width, height] = sixelSize(console_.terminalRows());
    writeAll("\033[H" + sixelImage(scaledPixels(page_.bitmap, width, height), width, height));
}

void TerminalGraphics::presentBraille() {
    const int rows = console_.terminalRows();
    const int columns = console_.terminalColumns();
    const std::vector<std::u32string> view = brailleView(page_, rows, columns);
    werase(stdscr);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const wchar_t text[2] = {static_cast<wchar_t>(view[row][column]), L'\0'};
            cchar_t cell;
            setcchar(&cell, text, A_NORMAL, 0, nullptr);
            // The terminal's last cell is put in place without moving the cursor, so nothing scrolls.
            if (row == rows - 1 && column == columns - 1) mvwins_wch(stdscr, row, column, &cell);
            else mvwadd_wch(stdscr, row, column, &cell);
        }
    wrefresh(stdscr);
}

}  // namespace kalmor
