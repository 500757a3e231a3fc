#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "platform/TerminalAnswers.h"

namespace kalmor {

// Queries to the terminal, whose answers come in among the keys. While an
// answer is awaited, what the terminal sends is read here before ncurses reads
// it: the answers are kept, and the keys typed meanwhile are handed back to
// ncurses, in order, once the query is settled.
class TerminalQueries {
public:
    // Sends `query` followed by the device attributes query, which a terminal
    // answers after the queries before it: the query is settled when that answer
    // comes, or when `timeout` has passed without it.
    void send(std::string_view query, std::chrono::milliseconds timeout);
    bool awaiting() const { return awaiting_; }
    // Reads what the terminal has sent, waiting at most `wait` for it to send
    // something, and settles the query once its answer is in or its time is up.
    void collect(std::chrono::milliseconds wait);
    // Waits until the query is settled.
    void settle();
    const TerminalAnswers& answers() const { return scanner_.answers(); }

private:
    void finish();

    TerminalAnswerScanner scanner_;
    std::string keys_;
    int settlingAnswer_ = 0;  // the count of device attributes answers that settles the query
    bool awaiting_ = false;
    std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace kalmor
