#pragma once
#include <sys/types.h>

namespace kalmor {

// The terminal is given back in its normal state however the program ends.
//
// A request to end (SIGHUP, SIGTERM, SIGINT or SIGQUIT sent by kill, SIGUSR1,
// SIGALRM, SIGXCPU ... every signal whose default ends the process and that
// does not come from a fault) is only noted: the key poll (or a wait for the
// print service) sees it and the program ends from its entry point, which
// first saves what would be lost. A second request more than a second after
// the first (sooner, it is the same hang-up sent again by the shell), or a
// fault (SIGSEGV, SIGABRT ...), ends it at once from the handler, with
// async-signal-safe calls only: it removes the temporary file of a save in
// progress, ends the child's process group, writes the file kept ready
// (EmergencyFile.h), restores the terminal, says where the file went, then the
// signal takes its default action. SIGXFSZ is ignored, so that a file size
// limit fails the write (error 61) rather than ending the program. Leaving sets
// the signals that ncurses handled (suspend, resize) back to their defaults.
void installTerminalRestore();
// Marks curses as active, so that a signal restores the terminal; true also
// notes the terminal's sequences for leaving the program's screen.
void markCursesActive(bool active);
// Ends curses mode if it is active; safe to call more than once.
void restoreTerminal();

// The signal of a request to end noted so far, or 0.
int endRequested();
// Notes a request to end as a signal would, unless one is noted already: the
// program's own, when it finds its terminal gone.
void requestEnd(int signalNumber);

// The process group of the child the program waits for (lp), which a program
// ended at once ends too; forgotten once the child is waited for.
void noteChildGroup(pid_t group);
void forgetChildGroup();

}  // namespace kalmor
