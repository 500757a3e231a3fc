#include "platform/real/TerminalRestore.h"

#include <csignal>

#include <curses.h>

namespace kalmor {
namespace {

volatile std::sig_atomic_t cursesActive = 0;

constexpr int restoredSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

extern "C" void restoreThenReraise(int signalNumber) {
    restoreTerminal();
    // SA_RESETHAND has put back the default action, SA_NODEFER lets it act now.
    std::raise(signalNumber);
}

}  // namespace

void installTerminalRestore() {
    struct sigaction action {};
    action.sa_handler = restoreThenReraise;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : restoredSignals) sigaction(signalNumber, &action, nullptr);
}

void markCursesActive(bool active) { cursesActive = active ? 1 : 0; }

void restoreTerminal() {
    if (!cursesActive) return;
    cursesActive = 0;
    endwin();
}

}  // namespace kalmor
