#include "core/graphs/ProfileGraph.h"

#include <algorithm>
#include <cmath>

#include "platform/RuntimeError.h"
#include "core/design/DesignChecks.h"
#include "core/numbers/Numbers.h"
#include "core/errors/ProgramError.h"
#include "core/graphs/GraphCommon.h"

namespace kalmor {
namespace {

// Where the swell and the handle begin. The lengths are not checked anywhere
// against the rod's, so both are brought into 0..L (the swell never after the
// handle): no diameter outside the profile is ever read.
struct Fittings {
    int swellStart;
    int handleStart;
};

Fittings fittingsOf(const RodDesign& design) {
    const int length = design.rodLength;
    const int handleStart = length - design.reelSeatLength - design.handleLength;
    const int swellStart = handleStart - design.swellLength;
    const int clampedHandle = std::clamp(handleStart, 0, length);
    return {std::clamp(swellStart, 0, clampedHandle), clampedHandle};
}

// The scales of one drawing: positions to columns, diameters to rows about the
// centre line, the full height standing for heightMm millimetres.
class ProfileScale {
public:
    ProfileScale(const RodDesign& design, const ScreenConfig& screen) : design_(design), screen_(screen) {
        // Ten times the butt in extended precision, rounded down: a butt held as
        // 0.7f cm (6.9999999 mm) gives 7 mm of height, as the old program drew it.
        const long double buttMm = 10.0L * design.taperProfile[design.rodLength];
        heightMm_ = roundToInt16(std::floor(buttMm) + 1);
        // Only a negative butt diameter above -1 mm gives no height: every scale
        // would divide by zero.
        if (heightMm_ == 0) throw RuntimeError(runtime_error_code::divisionByZero);
        centre_ = screen.screenMaxY / 2.0L;
    }

    int16_t heightMm() const { return heightMm_; }
    long double centre() const { return centre_; }
    long double x(int position) const { return graphColumn(position, design_.rodLength, screen_); }
    // Half width of the outline at a position, in pixels.
    long double outline(int position) const {
        return 10.0L * screen_.screenMaxY * design_.taperProfile[position] / (2 * heightMm_);
    }
    // Half width of the bore where the two walls together are bothWallsCm thick.
    long double bore(int position, long double bothWallsCm) const {
        return 10.0L * (design_.taperProfile[position] - bothWallsCm) * screen_.screenMaxY / (2 * heightMm_);
    }

private:
    const RodDesign& design_;
    const ScreenConfig& screen_;
    int16_t heightMm_;
    long double centre_;
};

// Draws an edge and its mirror image about the centre line, point after point.
class MirroredPath {
public:
    MirroredPath(GraphicsPage& page, const ProfileScale& scale, long double x, long double halfWidth)
        : page_(page), centre_(scale.centre()), x_(x), halfWidth_(halfWidth) {}

    void lineTo(long double x, long double halfWidth) {
        page_.line(x_, centre_ + halfWidth_, x, centre_ + halfWidth);
        page_.line(x_, centre_ - halfWidth_, x, centre_ - halfWidth);
        x_ = x;
        halfWidth_ = halfWidth;
    }
    long double halfWidth() const { return halfWidth_; }

private:
    GraphicsPage& page_;
    long double centre_, x_, halfWidth_;
};

// Through the multiples of 5 before the swell, then the swell, the handle and the butt.
void drawOutline(GraphicsPage& page, const ProfileScale& scale, const Fittings& fittings, int length) {
    MirroredPath edge(page, scale, scale.x(0), scale.outline(0));
    for (int p = 5; p <= fittings.swellStart - 5; p += 5) edge.lineTo(scale.x(p), scale.outline(p));
    for (const int p : {fittings.swellStart, fittings.handleStart, length}) edge.lineTo(scale.x(p), scale.outline(p));
}

// The wall grows from minWall where the bore begins to maxWall at the swell,
// where the bore is closed.
void drawBore(GraphicsPage& page, const RodDesign& design, const ProfileScale& scale, const Fittings& fittings) {
    const int start = std::clamp<int>(design.hollowStart, 0, design.rodLength);
    const int swell = fittings.swellStart;
    MirroredPath bore(page, scale, scale.x(start), 0);
    for (int p = start + 5; p <= swell; p += 5) {
        const long double wall = design.minWall / 10.0L +
                                 (p - start) * (static_cast<long double>(design.maxWall) - design.minWall) /
                                     (10.0L * (swell - start));
        bore.lineTo(scale.x(p), scale.bore(p, 2 * wall));
    }
    bore.lineTo(scale.x(swell), scale.bore(swell, design.maxWall / 5.0L));
    const long double v = bore.halfWidth();
    page.line(scale.x(swell), scale.centre() + v, scale.x(swell), scale.centre());
    page.line(scale.x(swell), scale.centre() - v, scale.x(swell), scale.centre());
}

void drawMillimetreGrid(GraphicsPage& page, const ProfileScale& scale, const ScreenConfig& screen) {
    const int lines = roundToInt16(scale.heightMm() / 2.0L);
    for (int i = 0; i <= lines; ++i) {
        const long double offset = static_cast<long double>(screen.screenMaxY) * i / scale.heightMm();
        page.line(0, scale.centre() + offset, screen.screenMaxX, scale.centre() + offset);
        page.line(0, scale.centre() - offset, screen.screenMaxX, scale.centre() - offset);
    }
}

}  // namespace

void checkProfileGraph(const RodDesign& design) {
    checkRodLength(design);
    if (tableUpperBound(design.taperProfile) != design.rodLength)
        raiseProgramError(program_error_code::profileLengthDiffers);
}

void drawProfileGraphPage(const RodDesign& design, GraphicsPage& page) {
    const ScreenConfig& screen = graphScreen;
    checkProfileGraph(design);
    const ProfileScale scale(design, screen);
    const Fittings fittings = fittingsOf(design);
    drawOutline(page, scale, fittings, design.rodLength);
    if (design.minWall != 0) drawBore(page, design, scale, fittings);
    drawMillimetreGrid(page, scale, screen);
    drawTenCentimetreGrid(page, design.rodLength, screen);
    page.printAt(1, 1, design.rodName);
    page.printAt(gridPosition(screen.textRows * 0.92L), 1, "1mm/div");
    printGraphFooter(page, screen, 0.4375L);
}

}  // namespace kalmor
