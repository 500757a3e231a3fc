#include "taper/ProfileEntry.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Cp850.h"
#include "core/numbers/Formats.h"
#include "ui/Frame.h"
#include "core/numbers/NumberText.h"
#include "ui/LineInput.h"
#include "core/numbers/Numbers.h"
#include "core/errors/ProgramError.h"
#include "ui/Screen.h"
#include "core/calc/ProfileJoin.h"

namespace kalmor {
namespace {

constexpr int sampleStep = 5;
constexpr int firstListRow = 2;
constexpr int rowsPerColumn = 20;
constexpr int columnsPerPage = 6;  // columns 4 to 77: a seventh would leave the screen
constexpr int pointsPerPage = rowsPerColumn * columnsPerPage;
constexpr int firstListColumn = 4;
constexpr int columnWidth = 13;
constexpr int lastColumnInFrame = 79;
constexpr int pageRow = 24;
constexpr int pageColumn = 40;
const std::string answerPrompt = "  ";

// The current profile every 5 cm and at the butt; positions the profile table
// does not hold start without a point.
FloatTable sampleProfile(const FloatTable& profile, int length) {
    FloatTable points(length);
    for (int position = 0; position <= length; position += sampleStep) points[position] = profile.valueOr0(position);
    points[length] = profile.valueOr0(length);
    return points;
}

std::vector<int> listedPositions(const FloatTable& points) {
    std::vector<int> positions;
    for (int position = 0; position <= points.upperBound(); ++position)
        if (points[position] > 0) positions.push_back(position);
    return positions;
}

int pageCount(const std::vector<int>& positions) {
    return std::max(1, (static_cast<int>(positions.size()) + pointsPerPage - 1) / pointsPerPage);
}

// The page that holds the position typed last, or the point that would follow it.
int pageShowing(const std::vector<int>& positions, int positionTyped) {
    const auto before = std::lower_bound(positions.begin(), positions.end(), positionTyped) - positions.begin();
    return std::min(static_cast<int>(before) / pointsPerPage, pageCount(positions) - 1);
}

void writeInsideFrame(Console& console, int row, int column, std::string text) {
    const auto room = static_cast<std::size_t>(lastColumnInFrame - column + 1);
    if (text.size() > room) text.resize(room);
    writeAt(console, row, column, text);
}

// Points run down columns of 20 rows, 13 characters apart; more than 120 points
// are shown a page of 120 at a time, the page named on row 24.
void listPoints(Console& console, const FloatTable& points, int positionTyped) {
    const std::vector<int> positions = listedPositions(points);
    const int page = pageShowing(positions, positionTyped);
    const int pages = pageCount(positions);
    const int first = page * pointsPerPage;
    const int end = std::min<int>(first + pointsPerPage, static_cast<int>(positions.size()));
    for (int index = first; index < end; ++index) {
        const int onPage = index - first;
        const int position = positions[static_cast<std::size_t>(index)];
        const int row = firstListRow + onPage % rowsPerColumn;
        const int column = firstListColumn + columnWidth * (onPage / rowsPerColumn);
        writeInsideFrame(console, row, column,
                         formatPicture("###", position) + " " +
                             formatPicture("##.##", static_cast<long double>(points[position]) * 10));
    }
    if (pages > 1)
        writeAt(console, pageRow, pageColumn,
                "Page " + std::to_string(page + 1) + "/" + std::to_string(pages));
}

void drawEntryScreen(Session& session, const FloatTable& points, int positionTyped) {
    Console& console = session.console;
    drawFrame(session);
    // Above the answers, where "Position :" cannot cut it short.
    writeAt(console, 22, 2, "Entrez 000 comme position pour tout effacer.");
    writeAt(console, 24, 3, "longueur de la canne : " + formatFree(session.design.rodLength));
    writeAt(console, 23, 40, cp850("Position :         Diamètre :"));
    listPoints(console, points, positionTyped);
}

}  // namespace

void enterProfile(Session& session) {
    Console& console = session.console;
    RodDesign& design = session.design;
    console.clear();
    if (design.rodLength == 0) raiseProgramError(program_error_code::noRodLength);
    const int length = design.rodLength;
    FloatTable points = sampleProfile(design.taperProfile, length);
    int positionTyped = 0;
    for (;;) {
        drawEntryScreen(session, points, positionTyped);
        console.locate(23, 51);
        console.setReverse(true);
        const std::string positionAnswer = readLine(console, answerPrompt);
        if (positionAnswer.empty()) {
            console.setReverse(false);
            break;
        }
        if (positionAnswer == "000") {
            for (int position = 0; position <= length; ++position) points[position] = 0;
            console.setReverse(false);
            continue;
        }
        const int16_t position = roundToInt16(textToNumber(positionAnswer));

        console.locate(23, 70);
        const std::string diameterAnswer = readLine(console, answerPrompt);
        if (!diameterAnswer.empty()) session.lastProfileDiameter = storeFloat(textToNumber(diameterAnswer));
        if (position >= 0 && position <= length) {
            points[position] = storeFloat(static_cast<long double>(session.lastProfileDiameter) / 10);
            positionTyped = position;
        }
        console.setReverse(false);
    }
    design.taperProfile = joinProfilePoints(points);
}

}  // namespace kalmor
