#include "shell/LineInput.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/Cp850.h"
#include "shell/Numbers.h"

namespace kalmor {
namespace {

constexpr char enterKey = 13;
constexpr char backspaceKey = 8;
constexpr std::size_t longestAnswer = 255;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

void eraseLastEcho(Console& console) {
    int row = console.cursorRow();
    int column = console.cursorColumn();
    if (column > 1) {
        --column;
    } else if (row > 1) {
        --row;
        column = consoleColumns;
    }
    console.locate(row, column);
    console.write(" ");
    console.locate(row, column);
}

std::string readTypedLine(Console& console) {
    std::string typed;
    for (;;) {
        const std::string key = waitForKeyPress(console);
        if (key.size() != 1) continue;  // extended keys have no meaning here
        const char c = key[0];
        if (c == enterKey) break;
        if (c == backspaceKey) {
            if (!typed.empty()) {
                typed.pop_back();
                eraseLastEcho(console);
            }
            continue;
        }
        if (static_cast<unsigned char>(c) < 32 || c == 127 || typed.size() >= longestAnswer) continue;
        typed += c;
        console.write(std::string(1, c));
    }
    console.write("", true);
    return typed;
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
    std::string_view rest = typed.substr(start);
    if (!rest.empty() && rest.front() == '"') {
        const auto close = rest.find('"', 1);
        if (close == std::string_view::npos) return std::string(rest.substr(1));
        for (const char c : rest.substr(close + 1))
            if (!isBlank(c)) return std::nullopt;
        return std::string(rest.substr(1, close - 1));
    }
    if (rest.find(',') != std::string_view::npos) return std::nullopt;
    std::size_t end = rest.size();
    while (end > 0 && rest[end - 1] == ' ') --end;
    return std::string(rest.substr(0, end));
}

std::string readLine(Console& console, std::string_view prompt) {
    for (;;) {
        console.write(prompt);
        if (auto answer = parseAnswer(readTypedLine(console))) return *answer;
        console.write(cp850("Recommencer depuis le début"), true);
    }
}

namespace {

// Length of the decimal number at the start of text (after the blanks), 0 if none.
std::size_t numberPrefixLength(std::string_view text, std::size_t i) {
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && std::string_view("eEdD").find(text[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return i - start;
}

long double parseNumber(std::string_view text) {
    std::string number(text);
    for (char& c : number)
        if (c == 'd' || c == 'D') c = 'e';
    return std::strtold(number.c_str(), nullptr);
}

}  // namespace

long double textToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    const std::size_t length = numberPrefixLength(text, i);
    return length == 0 ? 0.0L : parseNumber(text.substr(i, length));
}

bool isDecimalNumber(std::string_view answer) {
    return !answer.empty() && numberPrefixLength(answer, 0) == answer.size();
}

long double readNumber(Console& console, std::string_view prompt) {
    for (;;) {
        const std::string answer = readLine(console, prompt);
        if (answer.empty()) return 0;
        if (isDecimalNumber(answer)) return parseNumber(answer);
        console.write(cp850("Recommencer depuis le début"), true);
    }
}

int16_t readWhole(Console& console, std::string_view prompt) { return roundToInt16(readNumber(console, prompt)); }

}  // namespace kalmor
