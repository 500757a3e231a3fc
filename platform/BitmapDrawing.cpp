#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/ConsoleFont.h"
#include "platform/Cp850.h"
#include "platform/Graphics.h"

namespace kalmor {
namespace {

// Halves to even, as every conversion of the program (the default rounding mode).
double roundPixel(double v) { return std::nearbyint(v); }

// Cuts the segment to the picture rectangle (Liang-Barsky); false when nothing is left.
bool clipToPicture(double& x1, double& y1, double& x2, double& y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1, graphicsWidth - 1 - x1, y1, graphicsHeight - 1 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    const double bx = x1 + t1 * dx, by = y1 + t1 * dy;
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
    return true;
}

}  // namespace

void Bitmap::line(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    double ax = roundPixel(x1), ay = roundPixel(y1), bx = roundPixel(x2), by = roundPixel(y2);
    // Far-away ends are first brought to the picture's edge, so that the walk stays short.
    constexpr double farAway = 1 << 20;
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
            for (int r = 0; r < graphicsCellHeight; ++r)
                for (int c = 0; c < graphicsCellWidth; ++c)
                    if (glyph[static_cast<std::size_t>(r)] & (0x80 >> c)) setPixel(left + c, top + r);
        }
        ++column;
    }
}

}  // namespace kalmor
