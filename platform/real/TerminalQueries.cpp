#include "platform/real/TerminalQueries.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <curses.h>

#include "platform/real/TerminalWrite.h"

namespace kalmor {

void TerminalQueries::send(std::string_view query, std::chrono::milliseconds timeout) {
    if (awaiting_) settle();
    TerminalAnswers& answers = scanner_.answers();
    answers.textArea.reset();
    answers.cell.reset();
    settlingAnswer_ = answers.deviceAttributes + 1;
    awaiting_ = true;
    deadline_ = std::chrono::steady_clock::now() + timeout;
    writeToTerminal(std::string(query) + "\033[c");
}

void TerminalQueries::collect(std::chrono::milliseconds wait) {
    if (!awaiting_) return;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
    const auto waited = std::clamp(left, std::chrono::milliseconds(0), wait);
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(waited.count()));
    if (ready > 0) {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // The terminal is gone: nothing more will come, and ncurses finds it so.
        if (count <= 0 && !(count < 0 && (errno == EINTR || errno == EAGAIN))) {
            finish();
            return;
        }
        if (count > 0) keys_ += scanner_.scan(std::string_view(buffer, static_cast<std::size_t>(count)));
    }
    if (scanner_.answers().deviceAttributes >= settlingAnswer_ || std::chrono::steady_clock::now() >= deadline_) finish();
}

void TerminalQueries::settle() {
    while (awaiting_) collect(std::chrono::milliseconds(50));
}

void TerminalQueries::finish() {
    awaiting_ = false;
    keys_ += scanner_.release();
    // ncurses gives back first what was pushed back last.
    for (auto byte = keys_.rbegin(); byte != keys_.rend(); ++byte) ungetch(static_cast<unsigned char>(*byte));
    keys_.clear();
}

}  // namespace kalmor
