#pragma once

namespace kalmor {

// Ends the program with that signal's default action (its exit status): the
// signal's handler set back to the default, the signal let through and raised.
// Async-signal-safe: the last step of a handler once nothing is left behind.
[[noreturn]] void endWithSignal(int signalNumber);

}  // namespace kalmor
