#pragma once
#include <string>
#include <vector>

namespace kalmor::bench {

// What one start to the first screen cost the started program.
struct FirstScreenCost {
    double wallMs = 0;  // from its start to the screen's last cell read back
    double cpuMs = 0;   // its user and system time by then
    long minorFaults = 0;
};

// Starts a full-screen program on a new 80x25 pseudo-terminal, answering its
// queries as a UTF-8 terminal without sixel does, until it has drawn the
// prompt and then the last cell after it (the bottom row's end); the program
// is then killed and reaped. Throws std::runtime_error when it cannot be
// started or shows no such screen within 10 s.
FirstScreenCost timeFirstScreen(const std::vector<std::string>& command, const std::string& prompt,
                                const std::string& lastCell);

}  // namespace kalmor::bench
