#pragma once
#include <string>

namespace kalmor {

// The one temporary file being written at a time (a save before its rename),
// known to the signal handlers so that a program ended by a signal leaves
// nothing behind.

// Creates the temporary file from a mkstemp pattern and records it, with the
// signals held back meanwhile so that none can fall between the two. The
// descriptor, or -1 with errno set.
int createPendingFile(std::string& pattern);
// The file is renamed or removed: nothing is left to remove.
void forgetPendingFile();
// Removes the recorded file, if any. Async-signal-safe: for a signal handler.
void removePendingFileNow();

// For a program without a terminal of its own (the command-line tools): an
// interrupt, a termination, a hang-up or a quit removes the file being written
// and then ends the program as the signal would have; a file grown past the
// size limit is a write error (EFBIG, disk full) instead of a signal, and so
// is a write to a pipe whose reader is gone (EPIPE).
void installPendingFileCleanup();

}  // namespace kalmor
