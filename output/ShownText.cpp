#include "output/ShownText.h"

#include <cstdio>

#include "platform/Cp850.h"

namespace kalmor::output {

namespace {

void appendEscaped(std::string& shown, std::string_view bytes) {
    for (const char c : bytes) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
        shown += escape;
    }
}

// The length of the well-formed UTF-8 character at the start of a text, 0 for
// a byte that begins none.
std::size_t characterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    const std::size_t length = first < 0x80 ? 1 : first >= 0xC2 && first <= 0xDF ? 2 : first >= 0xE0 && first <= 0xEF ? 3
                               : first >= 0xF0 && first <= 0xF4                  ? 4
                                                                                 : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    if (length == 3 && ((first == 0xE0 && byte(1) < 0xA0) || (first == 0xED && byte(1) >= 0xA0))) return 0;
    if (length == 4 && ((first == 0xF0 && byte(1) < 0x90) || (first == 0xF4 && byte(1) >= 0x90))) return 0;
    return length;
}

}  // namespace

std::string withControlsEscaped(std::string_view utf8Text) {
    std::string shown;
    while (!utf8Text.empty()) {
        const std::size_t length = characterLength(utf8Text);
        const std::string_view character = utf8Text.substr(0, length ? length : 1);
        const auto first = static_cast<unsigned char>(character[0]);
        // C0 and C1 controls, DEL, and bytes that are no character.
        const bool control = first < 0x20 || first == 0x7F ||
                             (length == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
        if (length == 0 || control)
            appendEscaped(shown, character);
        else
            shown += character;
        utf8Text.remove_prefix(character.size());
    }
    return shown;
}

// Code page 850 gives its control bytes the same codes in Unicode.
std::string shownText(const std::string& cp850Text) { return withControlsEscaped(utf8FromCp850(cp850Text)); }

}  // namespace kalmor::output
