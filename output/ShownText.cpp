#include "output/ShownText.h"

#include <cstdio>

#include "platform/Cp850.h"

namespace kalmor::output {

std::string withControlsEscaped(std::string_view utf8Text) {
    std::string shown;
    for (const char c : utf8Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", byte);
        shown += escape;
    }
    return shown;
}

// Code page 850 gives its control bytes the same codes in Unicode.
std::string shownText(const std::string& cp850Text) { return withControlsEscaped(utf8FromCp850(cp850Text)); }

}  // namespace kalmor::output
