#include "core/graphs/GraphCommon.h"

#include <string>

#include "core/Version.h"
#include "core/numbers/Numbers.h"

namespace kalmor {

long double graphColumn(long double position, int16_t rodLength, const ScreenConfig& screen) {
    return position * screen.screenMaxX / rodLength;
}

int gridPosition(long double value) { return roundToInt16(value); }

void drawTenCentimetreGrid(GraphicsPage& page, int16_t rodLength, const ScreenConfig& screen) {
    const int lines = roundToInt16(rodLength / 10.0L);
    for (int i = 0; i <= lines; ++i) {
        const int column = roundToInt16(10.0L * i * screen.screenMaxX / rodLength);
        page.line(column, 0, column, screen.screenMaxY);
    }
}

void printGraphFooter(GraphicsPage& page, const ScreenConfig& screen, long double titleColumnShare) {
    page.printAt(screen.textRows, gridPosition(screen.textCols * 0.0625L), "10cm/div");
    page.printAt(screen.textRows, gridPosition(screen.textCols * titleColumnShare),
                 " KALMOR V " + std::string(kalmorVersion) + " ");
}

}  // namespace kalmor
