#pragma once
#include <array>
#include <cstddef>

namespace kalmor {

// The AFTM table of fly lines: classes #1 to #12, each by the centre weight of
// the first 30 ft of the line, in grains.
inline constexpr int aftmClassCount = 12;

// The centre weight (grains) of a class 1..12; std::out_of_range otherwise.
constexpr long double classCentreGrains(int number) {
    constexpr std::array<long double, aftmClassCount> centres{60, 80, 100, 120, 140, 160, 185, 210, 240, 280, 330, 380};
    return centres.at(static_cast<std::size_t>(number - 1));
}

}  // namespace kalmor
