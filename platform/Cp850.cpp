#include "platform/Cp850.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <map>
#include <stdexcept>

namespace kalmor {
namespace {

// The 256 characters of the code page, read once from iconv.
struct CodePage {
    std::array<char32_t, 256> unicode{};
    std::map<char32_t, unsigned char> byteOf;

    CodePage() {
        iconv_t cd = iconv_open("UTF-32LE", "CP850");
        if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no CP850");
        for (int b = 0; b < 256; ++b) {
            char in = static_cast<char>(b);
            unsigned char out[8] = {};
            char* inPtr = &in;
            char* outPtr = reinterpret_cast<char*>(out);
            size_t inLeft = 1, outLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
                unicode[b] = U'?';
                continue;
            }
            unicode[b] = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
            byteOf.emplace(unicode[b], static_cast<unsigned char>(b));
        }
        iconv_close(cd);
    }
};

const CodePage& codePage() {
    static const CodePage page;
    return page;
}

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

char32_t unicodeOfCp850(unsigned char byte) { return codePage().unicode[byte]; }

unsigned char cp850OfUnicode(char32_t character) {
    const auto& byteOf = codePage().byteOf;
    const auto found = byteOf.find(character);
    return found == byteOf.end() ? 0 : found->second;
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
