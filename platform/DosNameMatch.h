#pragma once
#include <string_view>

namespace kalmor {

// Whether a file name matches a DOS wildcard pattern, both code page 850:
// * stands for any run of characters, ? for any one character, every other
// character for itself (or, ignoring case, for its other case, accented
// letters included). A name starting with a point, hidden on POSIX, is matched
// only by a pattern starting with a point.
bool matchesDosPattern(std::string_view pattern, std::string_view name, bool ignoreCase);

}  // namespace kalmor
