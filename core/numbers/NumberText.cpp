#include "core/numbers/NumberText.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace kalmor {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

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

}  // namespace kalmor
