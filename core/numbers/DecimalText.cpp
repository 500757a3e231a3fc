#include "core/numbers/DecimalText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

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

// A float's nine significant digits and the decimal exponent of the first:
// |value| = digits x 10^(exponent - 8), 10^8 <= digits < 10^9.
struct NineDigits {
    std::uint64_t digits;
    int exponent;
};

constexpr std::uint64_t tenToThe8 = 100'000'000;
constexpr std::uint64_t tenToThe9 = 1'000'000'000;
// The largest scale 10^k worked in whole numbers: the floats down to 10^-8,
// whose products and shifts all stay within 128 bits.
constexpr int mostFastScale = 16;

// |value| x 10^k as a whole number times a power of two: mantissa x 5^k x 2^(e + k).
struct Scaled {
    Wide mantissa;
    int exponent;
    bool atLeast(std::uint64_t bound) const {  // mantissa x 2^exponent >= bound
        return exponent >= 0 ? (mantissa << exponent) >= bound : mantissa >= (Wide{bound} << -exponent);
    }
};

// |value| rounded to nine significant digits, an exact half to the even, for
// the normal floats from about 10^-8 to 10^9, where 128-bit whole numbers
// hold the work exactly; none for the others.
std::optional<NineDigits> nineDigitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xff);
    if (biased == 0 || biased == 0xff) return std::nullopt;  // zeros, subnormals, infinities, NaNs
    const std::uint64_t mantissa = (bits & 0x7fffff) | 0x800000;
    const int exponent = biased - 150;  // |value| = mantissa x 2^exponent, at least 2^(exponent + 23)
    int first = static_cast<int>(std::floor((exponent + 23) * 0.30102999566398120));  // log10(2^(exponent + 23))
    for (;;) {
        const int k = 8 - first;
        if (k < 0 || k > mostFastScale) return std::nullopt;
        const Scaled scaled{Wide{mantissa} * powerOfTen(k) >> k, exponent + k};  // 10^k / 2^k = 5^k
        if (scaled.atLeast(tenToThe9)) {
            ++first;  // the first digit was one place higher
            continue;
        }
        if (!scaled.atLeast(tenToThe8)) {
            --first;
            continue;
        }
        // No float lies within half a ninth digit below a power of ten (every
        // float was tried), so the rounding never carries into a tenth digit.
        const Wide digits = scaled.exponent >= 0 ? scaled.mantissa << scaled.exponent
                                                 : roundedQuotient(scaled.mantissa, -scaled.exponent);
        return NineDigits{static_cast<std::uint64_t>(digits), first};
    }
}

// The digits as "%.9g" shows them: fixed from 10^-4 to below 10^9, else with
// an exponent of two digits at least; trailing zeros of the fraction dropped,
// and the point with them when none is left.
std::string gStyle(bool negative, const NineDigits& nine) {
    char digits[9];
    std::uint64_t rest = nine.digits;
    for (int i = 8; i >= 0; --i, rest /= 10) digits[i] = static_cast<char>('0' + rest % 10);
    int last = 8;  // the last digit kept
    while (last > 0 && digits[last] == '0') --last;
    std::string text = negative ? "-" : "";
    const std::string_view all(digits, sizeof digits);
    const int first = nine.exponent;
    if (first >= -4 && first < 9) {
        if (first >= 0) {
            text.append(all.substr(0, static_cast<std::size_t>(first) + 1));
            if (last > first)
                text.append(1, '.').append(all.substr(static_cast<std::size_t>(first) + 1,
                                                      static_cast<std::size_t>(last - first)));
        } else {
            text.append("0.").append(static_cast<std::size_t>(-first - 1), '0');
            text.append(all.substr(0, static_cast<std::size_t>(last) + 1));
        }
        return text;
    }
    text += digits[0];
    if (last > 0) text.append(1, '.').append(all.substr(1, static_cast<std::size_t>(last)));
    const int shown = first < 0 ? -first : first;
    text.append(first < 0 ? "e-" : "e+");
    if (shown < 10) text += '0';
    return text + std::to_string(shown);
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

std::string nineSignificantDigits(float value) {
    if (const auto nine = nineDigitsOf(value)) return gStyle(std::signbit(value), *nine);
    char buffer[32];  // zeros, infinities, NaNs and the floats of larger or smaller exponents
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                   std::chars_format::general, 9);
    return std::string(buffer, end.ptr);
}

}  // namespace kalmor
