#pragma once

namespace kalmor {

// The terminal is given back in its normal state however the program ends:
// normal exit, Ctrl-C, SIGTERM, SIGHUP, or a crash (restored, then the signal
// is raised again with its default action).
void installTerminalRestore();
// Marks curses as active, so that a signal restores the terminal.
void markCursesActive(bool active);
// Ends curses mode if it is active; safe to call more than once.
void restoreTerminal();

}  // namespace kalmor
