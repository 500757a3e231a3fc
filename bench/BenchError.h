#pragma once
#include <stdexcept>
#include <string>

namespace kalmor::bench {

// How a front end ends on a failure: the exit statuses of kalmor-calc.
enum class ExitStatus : int { done = 0, refused = 1, usage = 2, fileError = 3 };

// The failures the bench names itself, each with its exit status and a French
// message saying why. The program's own errors (ProgramError, RuntimeError and
// of it FileReadError) come from below with their numbers.
class BenchError : public std::runtime_error {
public:
    BenchError(ExitStatus status, const std::string& message) : std::runtime_error(message), status_(status) {}
    ExitStatus status() const { return status_; }

private:
    ExitStatus status_;
};

// A request that cannot be understood or does not fit the design: a value off
// the rod, an unknown column (exit status 2).
class UsageError : public BenchError {
public:
    explicit UsageError(const std::string& message) : BenchError(ExitStatus::usage, message) {}
};

// A calculation that the design or the loads asked of it cannot give (exit
// status 1, as a refused design).
class CalculationRefused : public BenchError {
public:
    explicit CalculationRefused(const std::string& message) : BenchError(ExitStatus::refused, message) {}
};

// An input that was read but cannot be used: a measured profile that is not
// one, a page that cannot be drawn, designs without a summary (exit status 3).
class UnusableInput : public BenchError {
public:
    explicit UnusableInput(const std::string& message) : BenchError(ExitStatus::fileError, message) {}
};

}  // namespace kalmor::bench
