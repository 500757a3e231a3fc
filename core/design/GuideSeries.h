#pragma once
#include <cstdint>
#include <vector>

namespace kalmor {

// The spacing increment of a series of count guides from first to last: each
// gap is 2k longer than the one before. count must be 2 or more.
float guideSeriesIncrement(int16_t count, int16_t first, int16_t last);

// The positions of the series, guide 1 at first and guide count at last,
// rounded halves to even; positions may repeat when k is negative.
std::vector<int16_t> guideSeriesPositions(int16_t count, int16_t first, int16_t last);

}  // namespace kalmor
