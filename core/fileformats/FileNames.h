#pragma once
#include <string>
#include <string_view>

namespace kalmor {

// The extension of rod design files.
inline constexpr std::string_view designExtension = "klr";

// The name as typed, with "." and the extension appended unless its last three
// characters are exactly the extension (compared as typed: ESSAI.KLR becomes
// ESSAI.KLR.klr, essaiklr stays as it is).
std::string withExtension(const std::string& name, std::string_view extension);

}  // namespace kalmor
