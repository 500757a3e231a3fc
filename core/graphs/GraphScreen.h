#pragma once
#include <cstdint>

namespace kalmor {

// The display the graphs scale to: the 640x480 graphics mode with its 30 rows
// of 80 text cells.
struct ScreenConfig {
    int16_t screenMaxX;
    int16_t screenMaxY;
    int16_t textRows;
    int16_t textCols;
};

inline constexpr ScreenConfig graphScreen{639, 479, 30, 80};

}  // namespace kalmor
