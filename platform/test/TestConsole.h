#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/CellScreen.h"
#include "platform/Console.h"

namespace kalmor {

// Thrown when a scripted session asks for a key after the last one: the run
// ends there (a test fails unless it expects that stop). Not a std::exception,
// so the program's trap lets it through.
struct KeyScriptExhausted {};

// The console of the test bench: a 25x80 cell screen and a queue of keys.
class TestConsole : public Console {
public:
    void clear() override { screen_.clear(); }
    void locate(int row, int column) override { screen_.locate(row, column); }
    void showCursor(bool visible) override { cursorVisible_ = visible; }
    void write(std::string_view text, bool lineEnd) override { screen_.write(text, lineEnd); }
    void setReverse(bool reverse) override { screen_.setReverse(reverse); }
    void bell() override { ++bells_; }
    std::string pollKey() override;
    int cursorRow() const override { return screen_.cursorRow(); }
    int cursorColumn() const override { return screen_.cursorColumn(); }

    // Keys as the old keyboard gave them: one character, or NUL and a scan code.
    void queueKey(std::string key) { keys_.push_back(std::move(key)); }
    std::size_t keysLeft() const { return keys_.size(); }

    // Called with the screen each time the program asks for a key.
    std::function<void(const CellScreen&)> onKeyRequest;

    const CellScreen& screen() const { return screen_; }
    bool cursorVisible() const { return cursorVisible_; }
    int bells() const { return bells_; }
    // The screen as numbered UTF-8 rows, for the messages of failing tests.
    std::string dump() const;

private:
    CellScreen screen_;
    std::deque<std::string> keys_;
    bool cursorVisible_ = true;
    int bells_ = 0;
};

}  // namespace kalmor
