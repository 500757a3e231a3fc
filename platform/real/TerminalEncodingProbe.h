#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace kalmor {

// What the terminal showed of a two-byte UTF-8 character, and the keys typed
// while it was asked.
struct EncodingProbe {
    std::optional<bool> showsUtf8;  // nothing when the terminal did not say
    std::string typed;
};

// Before the screen is set up: writes, at the first column, "é" in UTF-8 and
// asks where the cursor went (one column on for a UTF-8 terminal, two for one
// that shows a byte a character), then erases what it wrote. The answer is
// awaited at most `timeout`; one that comes later is taken out of the keys by
// the next query (TerminalQueries), which reads the terminal right after.
EncodingProbe probeTerminalEncoding(std::chrono::milliseconds timeout);

}  // namespace kalmor
