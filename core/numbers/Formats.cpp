#include "core/numbers/Formats.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kalmor {
namespace {

// The digits of |x| rounded to 7 significant digits, trailing zeros dropped,
// with the exponent of the last digit kept.
struct Significant {
    std::string digits;
    int lastExponent = 0;
};

Significant significantDigits(long double x) {
    // Enough digits of the exact binary value to see the first dropped digit.
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.30Le", std::fabs(x));
    std::string mantissa;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    int exponent = std::atoi(p + 1);  // of the first digit

    std::string kept = mantissa.substr(0, 7);
    if (mantissa[7] >= '5') {
        int i = 6;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept = "1" + kept.substr(0, 6);
            ++exponent;
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    return {kept, exponent - static_cast<int>(kept.size()) + 1};
}

// Adds one to a text of decimal digits.
void incrementDigits(std::string& digits) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0)
        ++digits[static_cast<std::size_t>(i)];
    else
        digits.insert(0, 1, '1');
}

// The digits of |value| x 10^decimals, rounded to a whole number. The value is
// taken as the free format shows it, at 7 significant digits, and a first
// dropped digit of 5 or more rounds up, as in the free format: a picture then
// never contradicts the free text of the same float (1.575 is 1.58 in "#.##",
// not the 1.57 that its binary value 1.5749999 would give).
std::string scaledDigits(long double value, int decimals) {
    if (value == 0) return "0";
    const Significant s = significantDigits(value);
    const int shift = s.lastExponent + decimals;  // exponent of the last digit once scaled
    if (shift >= 0) return s.digits + std::string(static_cast<std::size_t>(shift), '0');
    const int count = static_cast<int>(s.digits.size());
    const int dropped = -shift;
    if (dropped > count) return "0";  // below a half of the last place
    std::string kept = s.digits.substr(0, static_cast<std::size_t>(count - dropped));
    if (kept.empty()) kept = "0";
    if (s.digits[static_cast<std::size_t>(count - dropped)] >= '5') incrementDigits(kept);
    return kept;
}

std::string floatDigits(float x) {
    if (x == 0) return "0";
    const Significant s = significantDigits(x);
    const int n = static_cast<int>(s.digits.size());
    const int e = s.lastExponent;
    if (e >= -7 && e <= 7 && e + n <= 7) {
        if (e >= 0) return s.digits + std::string(static_cast<std::size_t>(e), '0');
        const int before = n + e;  // digits before the point
        if (before > 0) return s.digits.substr(0, before) + "." + s.digits.substr(before);
        return "." + std::string(static_cast<std::size_t>(-before), '0') + s.digits;
    }
    std::string text = s.digits.substr(0, 1);
    if (n > 1) text += "." + s.digits.substr(1);
    const int shown = e + n - 1;
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", shown < 0 ? '-' : '+', std::abs(shown));
    return text + exponent;
}

std::string signPlace(bool negative) { return negative ? "-" : " "; }

}  // namespace

std::string formatFreeText(int16_t value) {
    return signPlace(value < 0) + std::to_string(std::abs(static_cast<int>(value)));
}
std::string formatFreeText(float value) { return signPlace(value < 0) + floatDigits(value); }
std::string formatFree(int16_t value) { return formatFreeText(value) + " "; }
std::string formatFree(float value) { return formatFreeText(value) + " "; }
std::string formatFile(int16_t value) { return std::to_string(value); }
std::string formatFile(float value) { return (value < 0 ? "-" : "") + floatDigits(value); }

std::string formatPicture(const std::string& picture, long double value) {
    const auto first = picture.find_first_of("#.");
    if (first == std::string::npos) return picture;
    const auto last = picture.find_last_of("#.");
    // The digit places and the point run from the first to the last of them.
    const std::string field = picture.substr(first, last - first + 1);
    const auto point = field.find('.');
    const int before = static_cast<int>(point == std::string::npos ? field.size() : point);
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(field.size() - point - 1);

    std::string digits = scaledDigits(value, decimals);
    const bool negative = value < 0 && digits != "0";
    if (static_cast<int>(digits.size()) < decimals + 1) digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - decimals);
    std::string text = whole;
    if (decimals > 0) text += "." + digits.substr(digits.size() - decimals);
    if (whole == "0" && before == 0) text = text.substr(1);
    if (negative) text = "-" + text;

    const int width = before + (point == std::string::npos ? 0 : 1 + decimals);
    if (static_cast<int>(text.size()) > width)
        text = "%" + text;
    else
        text.insert(0, width - text.size(), ' ');
    return picture.substr(0, first) + text + picture.substr(last + 1);
}

void nextZone(std::string& line) {
    do line += ' ';
    while (line.size() % 14 != 0);
}

}  // namespace kalmor
