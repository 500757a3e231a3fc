#include "ui/StressPointList.h"

#include <algorithm>
#include <string>

#include "core/numbers/Formats.h"
#include "ui/Screen.h"

namespace kalmor {
namespace {

constexpr int lastColumnInFrame = 79;
constexpr int labelColumn = 3;

std::size_t pointsPerPage(std::span<const int> bandRows) {
    return static_cast<std::size_t>(stressPointsPerBand) * std::max<std::size_t>(bandRows.size(), 1);
}

// A number of the listing: its trailing blank is dropped where it would reach
// the frame, so only a five-character value in the last place touches column 80.
void writeNumber(Console& console, int row, int column, int16_t value) {
    std::string text = formatFree(value);
    const auto room = static_cast<std::size_t>(lastColumnInFrame - column + 1);
    while (text.size() > room && text.back() == ' ') text.pop_back();
    writeAt(console, row, column, text);
}

}  // namespace

int stressPointColumn(std::size_t index) {
    return firstStressPointColumn + stressPointWidth * static_cast<int>(index % stressPointsPerBand);
}

int stressPageCount(std::size_t count, std::span<const int> bandRows) {
    const std::size_t perPage = pointsPerPage(bandRows);
    return count == 0 ? 1 : static_cast<int>((count + perPage - 1) / perPage);
}

void listStressPage(Console& console, const std::vector<StressPoint>& points, std::span<const int> bandRows,
                    int page) {
    listStressBands(console, points, bandRows, static_cast<std::size_t>(std::max(page, 0)) * bandRows.size());
}

void listStressBands(Console& console, const std::vector<StressPoint>& points, std::span<const int> bandRows,
                     std::size_t firstBand) {
    const std::string blanks(lastColumnInFrame - firstStressPointColumn + 1, ' ');
    for (const int row : bandRows)
        for (int line = 0; line < 3; ++line) writeAt(console, row + line, firstStressPointColumn, blanks);
    for (std::size_t shown = 0; shown < bandRows.size(); ++shown) {
        const int row = bandRows[shown];
        const std::size_t first = (firstBand + shown) * stressPointsPerBand;
        if (shown > 0) {
            if (first < points.size())
                labelStressBand(console, row);
            else
                for (int line = 0; line < 3; ++line) writeAt(console, row + line, labelColumn, " ");
        }
        for (std::size_t index = first; index < points.size() && index < first + stressPointsPerBand; ++index) {
            const int column = stressPointColumn(index);
            const StressPoint& point = points[index];
            writeNumber(console, row, column, stressInOunces(point.stress));
            writeNumber(console, row + 1, column, point.stress);
            writeNumber(console, row + 2, column, point.position);
        }
    }
}

void labelStressBand(Console& console, int row) {
    writeAt(console, row, labelColumn, "O");
    writeAt(console, row + 1, labelColumn, "K");
    writeAt(console, row + 2, labelColumn, "P");
}

}  // namespace kalmor
