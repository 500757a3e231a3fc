#pragma once
#include <chrono>
#include <string>

#include "platform/Printer.h"

namespace kalmor {

// The printer through CUPS: the sheet converted to UTF-8 text and handed to
// `lp -s` (the default destination), started without a shell. No print
// service or no default destination is run-time error 68, a refused job 25,
// and lp still running after the time-out 24: lp runs in a process group of
// its own, which the time-out ends whole.
class CupsPrinter : public Printer {
public:
    explicit CupsPrinter(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    void print(const std::string& bytes) override;

private:
    std::chrono::milliseconds timeout_;
};

}  // namespace kalmor
