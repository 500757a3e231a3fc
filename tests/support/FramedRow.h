#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Cp850.h"

namespace kalmor::test {

// An inner row of the frame as the scenario shows it (UTF-8): the double bars
// at columns 1 and 80, blanks elsewhere, and the given texts at their columns.
inline std::string framedRow(const std::vector<std::pair<int, std::string>>& texts) {
    std::string row(80, ' ');
    row.front() = row.back() = static_cast<char>(186);
    for (const auto& [column, text] : texts) {
        const std::string bytes = cp850(text);
        row.replace(static_cast<std::size_t>(column - 1), bytes.size(), bytes);
    }
    return utf8FromCp850(row.substr(0, 80));
}

}  // namespace kalmor::test
