#include "ui/LineInput.h"

#include <string>

#include "platform/Cp850.h"
#include "platform/KeyText.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

constexpr std::size_t longestAnswer = 255;
constexpr char enterKey = 13;
constexpr char backspaceKey = 8;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Column 1 of the next row; on the bottom row, column 1 of that row, so that an
// answer never scrolls the screen.
void newLineWithoutScroll(Console& console) {
    if (console.cursorRow() < consoleRows)
        console.write("", true);
    else
        console.locate(consoleRows, 1);
}

// The echo of a typed answer. It stops at the right edge of the row, so that a
// long answer never wraps onto the rows below or scrolls the screen; the keys
// typed beyond the edge are still part of the answer.
class Echo {
public:
    explicit Echo(Console& console) : console_(console) {}

    void add(char c) {
        ++typed_;
        if (atEdge_) return;
        atEdge_ = console_.cursorColumn() == consoleColumns;
        console_.write(std::string(1, c));
        ++shown_;
    }

    void removeLast() {
        if (typed_-- > shown_) return;  // it was never shown
        --shown_;
        const int row = console_.cursorRow();
        const int column = atEdge_ ? consoleColumns : console_.cursorColumn() - 1;
        atEdge_ = false;
        console_.locate(row, column);
        console_.write(" ");
        console_.locate(row, column);
    }

private:
    Console& console_;
    std::size_t typed_ = 0;
    std::size_t shown_ = 0;
    bool atEdge_ = false;  // the last column of the row holds a typed character
};

std::string readTypedLine(Console& console, const std::function<void()>& atFirstKey) {
    std::string typed;
    Echo echo(console);
    for (bool first = true;; first = false) {
        std::string key = waitForKeyPress(console);
        if (first && atFirstKey) atFirstKey();
        // Esc means nothing in an answer: the key typed right behind it is kept.
        if (isEscapeThen(key)) key.erase(0, 1);
        if (key == characterOutsideCodePage()) {
            console.bell();
            continue;
        }
        if (key.size() != 1) continue;  // extended keys have no meaning here
        const char c = key[0];
        if (c == enterKey) break;
        if (c == backspaceKey) {
            if (!typed.empty()) {
                typed.pop_back();
                echo.removeLast();
            }
            continue;
        }
        if (static_cast<unsigned char>(c) < 32 || c == 127 || typed.size() >= longestAnswer) continue;
        typed += c;
        echo.add(c);
    }
    newLineWithoutScroll(console);
    return typed;
}

void askAgain(Console& console) {
    console.write(cp850("Recommencer depuis le début"));
    newLineWithoutScroll(console);
}

}  // namespace

std::string waitForKeyPress(Console& console) {
    for (;;) {
        std::string key = console.pollKey();
        if (!key.empty()) return key;
    }
}

std::optional<std::string> parseAnswer(std::string_view typed) {
    std::size_t start = 0;
    while (start < typed.size() && isBlank(typed[start])) ++start;
    std::size_t end = typed.size();
    while (end > start && typed[end - 1] == ' ') --end;
    const std::string_view answer = typed.substr(start, end - start);
    if (!answer.empty() && answer.front() == '"') {
        // The answer ends at the closing quote; a comma after it is a second item.
        const auto close = answer.find('"', 1);
        if (close == std::string_view::npos) return std::string(answer.substr(1));
        if (answer.find(',', close + 1) != std::string_view::npos) return std::nullopt;
        return std::string(answer.substr(1, close - 1));
    }
    if (answer.find(',') != std::string_view::npos) return std::nullopt;
    return std::string(answer);
}

std::string readLine(Console& console, std::string_view prompt) { return readLine(console, prompt, nullptr); }

std::string readLine(Console& console, std::string_view prompt, const std::function<void()>& atFirstKey) {
    for (bool first = true;; first = false) {
        console.write(prompt);
        if (auto answer = parseAnswer(readTypedLine(console, first ? atFirstKey : nullptr))) return *answer;
        askAgain(console);
    }
}

long double readNumber(Console& console, std::string_view prompt) {
    for (;;) {
        const std::string answer = readLine(console, prompt);
        if (answer.empty()) return 0;
        if (isDecimalNumber(answer)) return textToNumber(answer);
        askAgain(console);
    }
}

int16_t readWhole(Console& console, std::string_view prompt) { return roundToInt16(readNumber(console, prompt)); }

}  // namespace kalmor
