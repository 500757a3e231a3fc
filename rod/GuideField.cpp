#include "rod/GuideField.h"

#include <optional>
#include <string>
#include <vector>

#include "ui/ClippedWrite.h"
#include "core/design/FormRules.h"
#include "core/design/GuideList.h"
#include "rod/GuideSeriesEntry.h"
#include "core/numbers/Formats.h"
#include "core/numbers/NumberText.h"
#include "ui/LineInput.h"
#include "core/numbers/Numbers.h"
#include "ui/Screen.h"

namespace kalmor {
namespace {

constexpr int weightRow = 13;
constexpr int positionRow = 14;
constexpr int firstCellColumn = 7;
constexpr int cellWidth = 4;
constexpr int listedCells = maxGuides;  // the entry cell comes after them
const std::string cellPrompt = "     ";

bool isSeriesRequest(const std::string& answer) { return answer == "CALCUL" || answer == "calcul"; }

// The position of the guide, asked until it lies on the rod. An empty answer
// takes the position typed last. Empty when the answer is "CALCUL".
std::optional<int16_t> askPosition(Session& session, int column) {
    Console& console = session.console;
    for (;;) {
        console.setReverse(true);
        console.locate(positionRow, column);
        const std::string answer = readLine(console, cellPrompt);
        restoreFrameSide(console, positionRow);
        if (isSeriesRequest(answer)) return std::nullopt;
        const int16_t position = answer.empty() ? session.lastGuidePosition : roundToInt16(textToNumber(answer));
        if (guidePositionOnTheRod(session.design, position)) {
            if (!answer.empty()) session.lastGuidePosition = position;
            return position;
        }
        console.bell();
        eraseToFrame(console, positionRow, column);
    }
}

}  // namespace

int writeGuideList(Session& session) {
    Console& console = session.console;
    writeAt(console, weightRow, 7, std::string(70, ' '));
    writeAt(console, positionRow, 7, std::string(70, ' '));
    const std::vector<Guide> guides = listGuides(session.design);
    const std::vector<GuideCell> cells = guideCells(static_cast<int>(guides.size()), listedCells);
    const std::string blanks(7, ' ');
    int k = 0;
    for (const GuideCell& cell : cells) {
        const int column = firstCellColumn + cellWidth * k;
        if (cell.isMarker()) {
            writeWithinFrame(console, weightRow, column, " +" + std::to_string(cell.hidden) + blanks);
            writeWithinFrame(console, positionRow, column, " ..." + blanks);
        } else {
            const Guide& guide = guides[static_cast<std::size_t>(cell.guide)];
            writeWithinFrame(console, weightRow, column, formatFree(guide.weight) + blanks);
            writeWithinFrame(console, positionRow, column, formatFree(guide.position) + blanks);
        }
        ++k;
    }
    return firstCellColumn + cellWidth * k;
}

void editGuides(Session& session) {
    Console& console = session.console;
    RodDesign& design = session.design;
    for (;;) {
        const int column = writeGuideList(session);
        console.setReverse(true);
        console.locate(weightRow, column);
        const std::string weightAnswer = readLine(console, cellPrompt);
        restoreFrameSide(console, weightRow);
        if (weightAnswer.empty()) {
            console.setReverse(false);
            writeWithinFrame(console, weightRow, column, std::string(8, ' '));
            return;
        }
        const float weight = storeFloat(textToNumber(weightAnswer));
        session.lastGuideWeight = weight;

        const std::optional<int16_t> position = askPosition(session, column);
        console.setReverse(false);
        if (!position) {
            enterGuideSeries(session);
            continue;
        }
        const bool newGuide = weight != 0 && design.guideLoads[*position] == 0;
        if (newGuide && !roomForAnotherGuide(design)) {
            console.bell();  // the row holds no more guides
            continue;
        }
        design.guideLoads[*position] = weight;
    }
}

}  // namespace kalmor
