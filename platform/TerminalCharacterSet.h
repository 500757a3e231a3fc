#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kalmor {

// The characters a terminal shows: UTF-8, or one byte a character of an 8-bit
// set (ISO-8859-1, the set of an 8-bit locale ...), of which the program can
// write only the characters the set has.
class TerminalCharacterSet {
public:
    static TerminalCharacterSet utf8();
    // The printable characters of an 8-bit set known to iconv by that name,
    // ASCII alone when iconv does not know it.
    static TerminalCharacterSet eightBit(const std::string& codeset);

    bool isUtf8() const { return utf8_; }
    // The byte that shows the character in an 8-bit set: the character itself
    // for printable ASCII; nothing when the set lacks it.
    std::optional<unsigned char> byteOf(char32_t character) const;
    // The character an 8-bit set's byte shows, or 0 for none (a control byte).
    char32_t characterOf(unsigned char byte) const { return characters_[byte]; }
    // A UTF-8 text as the terminal shows it: unchanged in UTF-8, each character
    // as its byte or '?' in an 8-bit set; line ends kept.
    std::string encode(std::string_view utf8Text) const;

private:
    bool utf8_ = true;
    std::array<char32_t, 256> characters_{};
};

}  // namespace kalmor
