#pragma once
#include <optional>

namespace kalmor {

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The largest size of the 4:3 picture within width x height (either side as
// long as the other allows; nothing when one side is empty).
PictureSize largestFourThree(int width, int height);

// The window in pixels and in text cells.
struct WindowPixels {
    int width = 0;
    int height = 0;
    int rows = 0;
    int columns = 0;
};

// Where the 640x480 picture is shown as a sixel image: its size and the text
// cell of its top-left corner (from 0).
struct SixelPlacement {
    PictureSize size;
    int row = 0;
    int column = 0;
    bool operator==(const SixelPlacement&) const = default;
};

// The picture on the window above its last row (an image reaching that row
// scrolls the terminal): as large as fits with its 4:3 shape, enlarged by whole
// factors only so that its lines stay crisp (eight at most), and centred at the
// nearest whole cell. Nothing when the window has no room for it.
std::optional<SixelPlacement> placeSixelPicture(const WindowPixels& window);

}  // namespace kalmor
