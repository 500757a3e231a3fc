#pragma once
#include <cstdint>
#include <string>

#include "platform/Graphics.h"
#include "core/graphs/GraphScreen.h"

namespace kalmor {

// What the profile graph and the stress curve graph draw alike: the tip on the
// left edge, the butt on the right, a vertical line every ten centimetres.

// The column of a position (cm from the tip) on a rod of rodLength cm.
long double graphColumn(long double position, int16_t rodLength, const ScreenConfig& screen);

// A row or column of the text grid computed as a real, rounded halves to even.
int gridPosition(long double value);

// The vertical lines at 0, 10, 20 ... cm: rodLength / 10 of them rounded, plus
// the one at the tip; those past the right edge are clipped.
void drawTenCentimetreGrid(GraphicsPage& page, int16_t rodLength, const ScreenConfig& screen);

// "10cm/div" and " KALMOR V 3.40 " on the last text row; the title starts at
// textCols x titleColumnShare.
void printGraphFooter(GraphicsPage& page, const ScreenConfig& screen, long double titleColumnShare);

}  // namespace kalmor
