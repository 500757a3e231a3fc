#include "platform/Cp850.h"

#include <algorithm>

#include "platform/Cp850Table.h"

namespace kalmor {
namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t unicodeOfCp850(unsigned char byte) { return cp850Characters[byte]; }

unsigned char cp850OfUnicode(char32_t character) {
    const auto found = std::lower_bound(cp850Bytes.begin(), cp850Bytes.end(), character,
                                        [](const Cp850Byte& entry, char32_t c) { return entry.character < c; });
    return found != cp850Bytes.end() && found->character == character ? found->byte : 0;
}

std::string cp850(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) { c = lead & 0x07; length = 4; }
        else if (lead >= 0xE0) { c = lead & 0x0F; length = 3; }
        else if (lead >= 0xC0) { c = lead & 0x1F; length = 2; }
        else if (lead >= 0x80) { out += '?'; ++i; continue; }
        if (i + length > utf8.size()) { out += '?'; break; }
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        if (c < 0x80) { out += static_cast<char>(c); continue; }
        const unsigned char b = cp850OfUnicode(c);
        out += b ? static_cast<char>(b) : '?';
    }
    return out;
}

std::string utf8FromCp850(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) appendUtf8(out, unicodeOfCp850(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace kalmor
