#include "core/numbers/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/numbers/Units.h"

namespace kalmor {
namespace {

__extension__ typedef unsigned __int128 Wide;

// The x87 extended format: a 64-bit mantissa with its integer bit, then the
// sign and the exponent biased by 16383, in the low ten bytes.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 && std::endian::native == std::endian::little,
              "the decimal texts read long doubles as the x87 extended format");

struct Binary {
    std::uint64_t mantissa;
    int exponent;  // the value is mantissa x 2^exponent
};

// The finite |value| as a whole number times a power of two, exactly (a zero
// is 0 times the smallest power).
Binary binaryOf(long double value) {
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, &value, sizeof mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof mantissa, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7fff;
    return {mantissa, (biased == 0 ? 1 : biased) - 16383 - 63};  // subnormals share the smallest exponent
}

std::uint64_t powerOfTen(int n) {
    std::uint64_t power = 1;
    while (n-- > 0) power *= 10;
    return power;
}

// Writes the decimal digits of a 128-bit whole number before end; returns
// where they start.
char* wholeDigits(Wide n, char* end) {
    constexpr std::uint64_t tenToThe19 = 10'000'000'000'000'000'000ULL;
    while (n > std::numeric_limits<std::uint64_t>::max()) {  // 19 digits at a time, in 64 bits
        auto low = static_cast<std::uint64_t>(n % tenToThe19);
        n /= tenToThe19;
        for (int i = 0; i < 19; ++i, low /= 10) *--end = static_cast<char>('0' + low % 10);
    }
    auto rest = static_cast<std::uint64_t>(n);
    do {
        *--end = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return end;
}

// The decimal digits of mantissa x 2^exponent, for exponents too large for
// 128 bits: the mantissa doubled in base 10^9 limbs, least significant first.
std::string hugeWholeDigits(std::uint64_t mantissa, int exponent) {
    constexpr std::uint32_t limbBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs;
    for (; mantissa != 0; mantissa /= limbBase) limbs.push_back(static_cast<std::uint32_t>(mantissa % limbBase));
    while (exponent > 0) {
        const int shift = exponent < 32 ? exponent : 32;  // a limb below 2^30 times 2^32 fits 64 bits
        exponent -= shift;
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = (static_cast<std::uint64_t>(limb) << shift) + carry;
            limb = static_cast<std::uint32_t>(product % limbBase);
            carry = product / limbBase;
        }
        for (; carry != 0; carry /= limbBase) limbs.push_back(static_cast<std::uint32_t>(carry % limbBase));
    }
    std::string text = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        text.append(9 - part.size(), '0').append(part);
    }
    return text;
}

// scaled / 2^shift rounded to the nearest whole number, an exact half to the
// even one (shift >= 1).
Wide roundedQuotient(Wide scaled, int shift) {
    if (shift > 128) return 0;  // below 2^128 / 2^129: under a half
    if (shift == 128) return scaled > (Wide{1} << 127) ? 1 : 0;
    const Wide quotient = scaled >> shift;
    const Wide remainder = scaled - (quotient << shift);
    const Wide half = Wide{1} << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return quotient + (up ? 1 : 0);
}

// The digits of a value scaled by 10^decimals, with the point before the
// last decimals and zeros in front up to "0.".
void appendWithPoint(std::string& text, std::string_view digits, int decimals) {
    const auto count = static_cast<std::size_t>(decimals);
    if (digits.size() <= count) {
        text += '0';
        if (count > 0) text.append(1, '.').append(count - digits.size(), '0').append(digits);
        return;
    }
    text.append(digits.substr(0, digits.size() - count));
    if (count > 0) text.append(1, '.').append(digits.substr(digits.size() - count));
}

}  // namespace

std::string fixedDecimals(long double value, int decimals) {
    if (decimals < 0 || decimals > 19) throw std::invalid_argument("fixedDecimals: 0 to 19 decimals");
    std::string text = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return text + "nan";
    if (std::isinf(value)) return text + "inf";
    char buffer[40];
    char* const end = buffer + sizeof buffer;
    const auto [mantissa, exponent] = binaryOf(value);
    if (exponent >= 0) {
        if (exponent < 64)
            text.append(wholeDigits(Wide{mantissa} << exponent, end), end);
        else
            text += hugeWholeDigits(mantissa, exponent);
        if (decimals > 0) text.append(1, '.').append(static_cast<std::size_t>(decimals), '0');
        return text;
    }
    const Wide scaled = Wide{mantissa} * powerOfTen(decimals);
    const char* const start = wholeDigits(roundedQuotient(scaled, -exponent), end);
    appendWithPoint(text, std::string_view(start, static_cast<std::size_t>(end - start)), decimals);
    return text;
}

std::string significantDigits(double value, int digits) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, end.ptr);
}

std::string shortNumber(double value) {
    std::string text = fixedDecimals(value, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string percentText(double share) { return fixedDecimals(share * 100, 0) + " %"; }

std::string feetAndInches(int centimetres) {
    const double inches = inchesOf(static_cast<double>(centimetres));
    int feet = static_cast<int>(inches / 12);
    double rest = inches - feet * 12;
    if (rest >= 11.95) {  // 11.97 in shows as the next foot, not as 12.0 in
        ++feet;
        rest = 0;
    }
    return std::to_string(feet) + " ft " + fixedDecimals(rest, 1) + " in";
}

}  // namespace kalmor
