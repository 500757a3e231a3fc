#include <cmath>
#include <cstdlib>

#include "platform/ConsoleFont.h"
#include "platform/Cp850.h"
#include "platform/Graphics.h"

namespace kalmor {
namespace {

// Halves to even, as every conversion of the program (the default rounding mode).
long double roundPixel(long double v) { return std::nearbyint(v); }

constexpr long double lastX = graphicsWidth - 1, lastY = graphicsHeight - 1;

enum Side : unsigned { inside = 0, left = 1, right = 2, above = 4, below = 8 };

unsigned sidesOf(long double x, long double y) {
    return (x < 0 ? left : x > lastX ? right : inside) | (y < 0 ? above : y > lastY ? below : inside);
}

// Cuts the segment to the picture rectangle (Cohen-Sutherland); false when nothing
// is left. An end is moved onto the edge it crosses, that coordinate set exactly,
// so that lines along the axes keep their row or column whatever their length.
bool clipToPicture(long double& x1, long double& y1, long double& x2, long double& y2) {
    for (int step = 0; step < 8; ++step) {
        const unsigned sides1 = sidesOf(x1, y1), sides2 = sidesOf(x2, y2);
        if ((sides1 | sides2) == inside) return std::isfinite(x1 + y1 + x2 + y2);
        if ((sides1 & sides2) != inside) return false;
        const unsigned sides = sides1 != inside ? sides1 : sides2;
        long double x, y;
        if (sides & (above | below)) {
            y = (sides & above) ? 0 : lastY;
            x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
        } else {
            x = (sides & left) ? 0 : lastX;
            y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
        }
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        if (sides == sides1) {
            x1 = x, y1 = y;
        } else {
            x2 = x, y2 = y;
        }
    }
    return false;
}

}  // namespace

void Bitmap::line(long double x1, long double y1, long double x2, long double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    long double ax = roundPixel(x1), ay = roundPixel(y1), bx = roundPixel(x2), by = roundPixel(y2);
    // Far-away ends are first brought to the picture's edge, so that the walk stays short.
    constexpr long double farAway = 1 << 20;
    if (std::fabs(ax) > farAway || std::fabs(ay) > farAway || std::fabs(bx) > farAway || std::fabs(by) > farAway) {
        if (!clipToPicture(ax, ay, bx, by)) return;
        ax = roundPixel(ax), ay = roundPixel(ay), bx = roundPixel(bx), by = roundPixel(by);
    }
    // Bresenham between the rounded ends; pixels off the picture are skipped.
    long x = static_cast<long>(ax), y = static_cast<long>(ay);
    const long xEnd = static_cast<long>(bx), yEnd = static_cast<long>(by);
    const long dx = std::labs(xEnd - x), dy = -std::labs(yEnd - y);
    const long sx = x < xEnd ? 1 : -1, sy = y < yEnd ? 1 : -1;
    long error = dx + dy;
    for (;;) {
        setPixel(static_cast<int>(x), static_cast<int>(y));
        if (x == xEnd && y == yEnd) break;
        const long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Bitmap::text(int row, int column, const std::string& cp850Text) {
    const ConsoleFont& font = ConsoleFont::vga();
    for (const char ch : cp850Text) {
        if (row >= 1 && row <= graphicsTextRows && column >= 1 && column <= graphicsTextColumns) {
            const auto& glyph = font.glyph(unicodeOfCp850(static_cast<unsigned char>(ch)));
            const int left = (column - 1) * graphicsCellWidth, top = (row - 1) * graphicsCellHeight;
            // The whole cell is written, as text in the old graphics modes: what was
            // drawn under it is covered by the character's background.
            for (int r = 0; r < graphicsCellHeight; ++r)
                for (int c = 0; c < graphicsCellWidth; ++c)
                    setPixel(left + c, top + r, (glyph[static_cast<std::size_t>(r)] & (0x80 >> c)) != 0);
        }
        ++column;
    }
}

}  // namespace kalmor
