#include "core/graphs/StressGraph.h"

#include "core/design/DesignChecks.h"
#include "core/numbers/Numbers.h"
#include "core/errors/ProgramError.h"
#include "core/graphs/GraphCommon.h"

namespace kalmor {
namespace {

constexpr long double topStress = 1000;  // kg/cm2 on the top row, whatever the curve holds
constexpr int stressGridLines = 10;
constexpr int16_t labelRowRule = 500;    // a curve starting above it starts in the upper half

// The points set on the curve (the tip always, then every non-zero value) joined by lines.
void drawCurve(GraphicsPage& page, const RodDesign& design, const ScreenConfig& screen) {
    const int16_t length = design.rodLength;
    const auto rowOf = [&screen](int16_t stress) { return roundToInt16(screen.screenMaxY * (1 - stress / topStress)); };
    int previousColumn = 0, previousRow = rowOf(design.stressCurve[0]);
    for (int i = 1; i <= length; ++i) {
        const int16_t stress = design.stressCurve[i];
        if (stress == 0) continue;
        const int column = roundToInt16(graphColumn(i, length, screen)), row = rowOf(stress);
        page.line(previousColumn, previousRow, column, row);
        previousColumn = column;
        previousRow = row;
    }
}

void drawStressGrid(GraphicsPage& page, const ScreenConfig& screen) {
    for (int i = 0; i <= stressGridLines; ++i) {
        const long double y = screen.screenMaxY * i / static_cast<long double>(stressGridLines);
        page.line(0, y, screen.screenMaxX, y);
    }
}

}  // namespace

void checkStressGraph(const RodDesign& design) {
    checkRodLength(design);
    const int length = design.rodLength;
    if (tableUpperBound(design.stressCurve) != length) raiseProgramError(program_error_code::stressLengthDiffers);
    if (design.stressCurve[length] == 0) raiseProgramError(program_error_code::noButtStress);
}

void drawStressGraphPage(const RodDesign& design, GraphicsPage& page) {
    const ScreenConfig& screen = graphScreen;
    checkStressGraph(design);
    drawCurve(page, design, screen);
    drawStressGrid(page, screen);
    drawTenCentimetreGrid(page, design.rodLength, screen);
    const int labelRow = design.stressCurve[0] > labelRowRule ? 20 : 5;  // of the 25 text rows
    page.printAt(gridPosition(labelRow * screen.textRows / 25.0L), 1, "100 kg/cm2/div");
    printGraphFooter(page, screen, 0.8125L);
}

}  // namespace kalmor
