#include "platform/TerminalCharacterSet.h"

#include <iconv.h>

namespace kalmor {
namespace {

bool printableAscii(char32_t c) { return c >= 0x20 && c < 0x7F; }

// The character of one byte in the set, or 0 when it is a control or unknown.
char32_t characterOfByte(iconv_t cd, unsigned char byte) {
    char in = static_cast<char>(byte);
    unsigned char out[8] = {};
    char* inPointer = &in;
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) || outLeft != 4)
        return 0;
    const auto c = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
    // The C1 controls (ISO-8859-n's 128 to 159) show nothing.
    return (c >= 0x80 && c < 0xA0) ? 0 : c;
}

// The next character of a UTF-8 text, or U+FFFD for a broken sequence.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const std::size_t length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (length == 0 || at + length > text.size()) return U'\uFFFD';
    char32_t c = lead & (0x3F >> length);
    for (std::size_t k = 0; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return c;
}

}  // namespace

TerminalCharacterSet TerminalCharacterSet::utf8() { return {}; }

TerminalCharacterSet TerminalCharacterSet::eightBit(const std::string& codeset) {
    TerminalCharacterSet set;
    set.utf8_ = false;
    for (char32_t c = 0x20; c < 0x7F; ++c) set.characters_[c] = c;
    const iconv_t cd = iconv_open("UTF-32LE", codeset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return set;
    for (int byte = 0x80; byte < 0x100; ++byte) set.characters_[byte] = characterOfByte(cd, static_cast<unsigned char>(byte));
    iconv_close(cd);
    return set;
}

std::optional<unsigned char> TerminalCharacterSet::byteOf(char32_t character) const {
    if (printableAscii(character)) return static_cast<unsigned char>(character);
    if (utf8_ || character == 0) return std::nullopt;
    for (int byte = 0x80; byte < 0x100; ++byte)
        if (characters_[byte] == character) return static_cast<unsigned char>(byte);
    return std::nullopt;
}

std::string TerminalCharacterSet::encode(std::string_view utf8Text) const {
    if (utf8_) return std::string(utf8Text);
    std::string out;
    for (std::size_t at = 0; at < utf8Text.size();) {
        const char32_t c = nextCharacter(utf8Text, at);
        if (c == U'\n' || c == U'\r' || c == U'\t') {
            out += static_cast<char>(c);
            continue;
        }
        const std::optional<unsigned char> byte = byteOf(c);
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

}  // namespace kalmor
