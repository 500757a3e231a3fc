#include "stress/StressEntry.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/Cp850.h"
#include "core/design/FormRules.h"
#include "core/numbers/Formats.h"
#include "ui/Frame.h"
#include "core/numbers/NumberText.h"
#include "ui/LineInput.h"
#include "core/numbers/Numbers.h"
#include "ui/Screen.h"
#include "ui/StressPointList.h"

namespace kalmor {
namespace {

// Points fill three bands of the screen. The entry cell always follows the last
// point; once it would pass the third band, the listing moves on by whole bands
// so that the cell's band is the last one shown.
constexpr int bandRows[] = {11, 17, 21};
constexpr std::size_t bandCount = std::size(bandRows);
constexpr int lastColumnInFrame = 79;
const std::string cellPrompt = "     ";

void drawEntryScreen(Session& session) {
    Console& console = session.console;
    drawFrame(session);
    writeAt(console, 5, 3, "La canne a une longueur de " + formatFree(session.design.rodLength) + " cm.");
    writeAt(console, 7, 3, "O = Oz/In2");
    writeAt(console, 8, 3, "K = Kg/Cm2");
    writeAt(console, 9, 3, "P = Position en cm par rapport au scion.");
    writeAt(console, 11, 3, "O");
    writeAt(console, 12, 3, "K");
    writeAt(console, 13, 3, "P");
    writeAt(console, 15, 3, "Entrez 000 comme valeur pour tout effacer.");
}

struct EntryCell {
    int row;  // the K row
    int column;
};

// Lists the points and returns where the entry cell goes: right after the last point.
EntryCell listPointsAndPlaceCell(Session& session) {
    const auto points = stressPoints(session.design.stressCurve, session.design.rodLength);
    const std::size_t cellBand = points.size() / stressPointsPerBand;
    const std::size_t firstBand = cellBand < bandCount ? 0 : cellBand - (bandCount - 1);
    listStressBands(session.console, points, bandRows, firstBand);
    const int bandRow = bandRows[cellBand - firstBand];
    if (bandRow != bandRows[0]) labelStressBand(session.console, bandRow);
    return {bandRow + 1, stressPointColumn(points.size())};
}

void clearCurve(RodDesign& design) {
    const int last = std::min<int>(design.rodLength, design.stressCurve.upperBound());
    for (int position = 0; position <= last; ++position) design.stressCurve[position] = 0;
}

// The blanks written after the cell when the task ends, kept inside the frame.
void blankAfterCell(Console& console, int row, int column) {
    if (column > lastColumnInFrame) return;
    writeAt(console, row, column, std::string(std::min(8, lastColumnInFrame - column + 1), ' '));
}

}  // namespace

void enterStressCurve(Session& session) {
    Console& console = session.console;
    RodDesign& design = session.design;
    for (;;) {
        // The whole screen again: an answer typed in the last place of a band, or
        // one asked again, runs over the frame and the labels.
        drawEntryScreen(session);
        const EntryCell cell = listPointsAndPlaceCell(session);
        console.locate(cell.row, cell.column);
        console.setReverse(true);
        const std::string valueAnswer = readLine(console, cellPrompt);
        if (valueAnswer == "000") {
            clearCurve(design);
            console.setReverse(false);
            continue;
        }
        if (valueAnswer.empty()) {
            console.setReverse(false);
            blankAfterCell(console, cell.row, cell.column + stressPointWidth);
            return;
        }
        const int16_t value = roundToInt16(textToNumber(valueAnswer));

        console.locate(cell.row + 1, cell.column);
        const std::string positionAnswer = readLine(console, cellPrompt);
        if (!positionAnswer.empty()) session.lastStressPosition = roundToInt16(textToNumber(positionAnswer));
        const int16_t position = session.lastStressPosition;
        if (stressPositionOnTheRod(design, position))
            design.stressCurve[position] = value;
        console.setReverse(false);
    }
}

}  // namespace kalmor
