#include "platform/TerminalAnswers.h"

#include <vector>

namespace kalmor {
namespace {

constexpr char escape = '\033';
// Longer than any answer: such a sequence is something else.
constexpr std::size_t longestAnswer = 40;
constexpr int largestPixelCount = 65535;

enum class Match { answer, notAnswer, incomplete };

struct Sequence {
    Match match;
    std::size_t length = 0;  // of an answer
};

// The parameters of a control sequence, digits and semicolons; -1 for one out of range.
std::vector<int> parametersOf(std::string_view text) {
    std::vector<int> values{0};
    for (const char c : text) {
        if (c == ';') {
            values.push_back(0);
        } else if (values.back() >= 0) {
            values.back() = values.back() * 10 + (c - '0');
            if (values.back() > largestPixelCount) values.back() = -1;
        }
    }
    return values;
}

void record(std::string_view parameters, char final, bool privateMarker, TerminalAnswers& answers) {
    const std::vector<int> values = parametersOf(parameters);
    if (privateMarker) {
        ++answers.deviceAttributes;
        for (const int value : values)
            if (value == 4) answers.sixel = true;
        return;
    }
    if (final == 'R') {
        if (values.size() == 2 && values[0] > 0 && values[1] > 0) answers.cursor = CursorPosition{values[0], values[1]};
        return;
    }
    if (final != 't' || values.size() != 3 || values[1] <= 0 || values[2] <= 0) return;
    const PixelSize size{values[2], values[1]};
    if (values[0] == 4) answers.textArea = size;
    if (values[0] == 6) answers.cell = size;
}

// Whether the bytes from an escape are an answer, cannot be one, or may still become one.
Sequence matchAnswer(std::string_view bytes, TerminalAnswers& answers) {
    if (bytes.size() < 2) return {Match::incomplete};
    if (bytes[1] != '[') return {Match::notAnswer};
    std::size_t at = 2;
    const bool privateMarker = at < bytes.size() && bytes[at] == '?';
    if (privateMarker) ++at;
    const std::size_t parametersStart = at;
    while (at < bytes.size() && ((bytes[at] >= '0' && bytes[at] <= '9') || bytes[at] == ';')) ++at;
    if (at >= longestAnswer) return {Match::notAnswer};
    if (at == bytes.size()) return {Match::incomplete};
    const char final = bytes[at];
    if (privateMarker ? final != 'c' : ((final != 't' && final != 'R') || at == parametersStart))
        return {Match::notAnswer};
    record(bytes.substr(parametersStart, at - parametersStart), final, privateMarker, answers);
    return {Match::answer, at + 1};
}

}  // namespace

std::string TerminalAnswerScanner::scan(std::string_view bytes) {
    const std::string input = heldBack_ + std::string(bytes);
    heldBack_.clear();
    std::string keys;
    std::size_t at = 0;
    while (at < input.size()) {
        if (input[at] != escape) {
            keys.push_back(input[at++]);
            continue;
        }
        const Sequence sequence = matchAnswer(std::string_view(input).substr(at), answers_);
        if (sequence.match == Match::incomplete) {
            heldBack_ = input.substr(at);
            break;
        }
        if (sequence.match == Match::answer) {
            at += sequence.length;
        } else {
            keys.push_back(input[at++]);
        }
    }
    return keys;
}

std::string TerminalAnswerScanner::release() {
    std::string keys;
    keys.swap(heldBack_);
    return keys;
}

}  // namespace kalmor
