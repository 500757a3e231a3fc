#include "platform/DosNameMatch.h"

#include "platform/Cp850.h"

namespace kalmor {
namespace {

// The lower-case letter of a code page 850 character: its letters are those
// of ASCII and Latin-1, whose capitals lie 32 places below the small letters.
unsigned char folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t unicode = unicodeOfCp850(byte);
    const bool capital = (unicode >= U'A' && unicode <= U'Z') || (unicode >= 0xC0 && unicode <= 0xDE && unicode != 0xD7);
    if (!capital) return byte;
    const unsigned char small = cp850OfUnicode(unicode + 0x20);
    return small ? small : byte;
}

bool same(char a, char b, bool ignoreCase) { return a == b || (ignoreCase && folded(a) == folded(b)); }

}  // namespace

bool matchesDosPattern(std::string_view pattern, std::string_view name, bool ignoreCase) {
    if (!name.empty() && name.front() == '.' && (pattern.empty() || pattern.front() != '.')) return false;
    std::size_t p = 0, n = 0;
    // Where the last * was met, and the name position it now stands up to.
    std::size_t starAt = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n], ignoreCase))) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace kalmor
