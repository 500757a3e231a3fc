#include "ui/GuideTable.h"

#include <string>

#include "ui/ClippedWrite.h"
#include "core/design/GuideList.h"
#include "core/numbers/Formats.h"

namespace kalmor {
namespace {
constexpr int firstCellColumn = 11;
constexpr int cellWidth = 4;
constexpr int cellCount = 17;  // columns 11..75
}  // namespace

void showGuideTable(Session& session, int topRow) {
    Console& console = session.console;
    writeWithinFrame(console, topRow, 3, "Poids (en g) et positions (en cm par rapport au scion) des anneaux :");
    writeWithinFrame(console, topRow + 1, 12, "At");
    writeWithinFrame(console, topRow + 2, 3, "Poids :");
    writeWithinFrame(console, topRow + 3, 3, "Pos.  :");

    const std::vector<Guide> guides = listGuides(session.design);
    const std::vector<GuideCell> cells = guideCells(static_cast<int>(guides.size()), cellCount);
    int k = 0;
    for (const GuideCell& cell : cells) {
        const int column = firstCellColumn + cellWidth * k;
        if (cell.isMarker()) {
            writeWithinFrame(console, topRow + 2, column, " +" + std::to_string(cell.hidden));
            writeWithinFrame(console, topRow + 3, column, " ...");
        } else {
            const Guide& guide = guides[static_cast<std::size_t>(cell.guide)];
            writeWithinFrame(console, topRow + 2, column, formatFree(guide.weight));
            writeWithinFrame(console, topRow + 3, column, formatFree(guide.position));
            if (k > 0) {
                // The label is the guide's number with an S over its sign place.
                writeWithinFrame(console, topRow + 1, column + 1, formatFree(static_cast<int16_t>(cell.guide)), true);
                writeWithinFrame(console, topRow + 1, column + 1, "S");
            }
        }
        ++k;
    }
    // The last guide, nearest the butt, is labelled Ad over its number.
    writeWithinFrame(console, topRow + 1, 8 + cellWidth * k, "Ad  ");
}

}  // namespace kalmor
