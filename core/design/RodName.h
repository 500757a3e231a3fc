#pragma once
#include <string>

namespace kalmor {

// The rod name is shown in a band of 75 columns.
inline constexpr std::size_t nameBandWidth = 75;

// The name as shown: cut to the band when it is longer (the record keeps it whole).
inline std::string nameShown(const std::string& name) { return name.substr(0, nameBandWidth); }
// The band: the name shown, filled with blanks to 75 columns.
inline std::string nameBand(const std::string& name) {
    const std::string shown = nameShown(name);
    return shown + std::string(nameBandWidth - shown.size(), ' ');
}

}  // namespace kalmor
