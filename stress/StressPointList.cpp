#include "stress/StressPointList.h"

#include <algorithm>
#include <string>

#include "shell/Formats.h"
#include "shell/Numbers.h"
#include "shell/Screen.h"

namespace kalmor {
namespace {

constexpr int lastColumnInFrame = 79;
constexpr int labelColumn = 3;
constexpr float ouncesPerKilogram = 0.2276f;

std::size_t pointsPerPage(std::span<const int> bandRows) {
    return static_cast<std::size_t>(stressPointsPerBand) * std::max<std::size_t>(bandRows.size(), 1);
}

// A number of the listing: its trailing blank is dropped where it would reach
// the frame, so only a five-digit value in the last column touches column 80.
void writeNumber(Console& console, int row, int column, int16_t value) {
    std::string text = formatFree(value);
    const auto room = static_cast<std::size_t>(lastColumnInFrame - column + 1);
    while (text.size() > room && text.back() == ' ') text.pop_back();
    writeAt(console, row, column, text);
}

}  // namespace

std::vector<StressPoint> stressPoints(const IntTable& curve, int lastPosition) {
    std::vector<StressPoint> points;
    const int last = std::min(lastPosition, curve.upperBound());
    for (int position = 0; position <= last; ++position)
        if (curve[position] != 0) points.push_back({static_cast<int16_t>(position), curve[position]});
    return points;
}

int16_t stressInOunces(int16_t kgPerCm2) {
    return roundToInt16(static_cast<long double>(kgPerCm2) * static_cast<long double>(ouncesPerKilogram));
}

StressPointPlace stressPointPlace(std::size_t index, std::span<const int> bandRows) {
    const std::size_t perPage = pointsPerPage(bandRows);
    const std::size_t onPage = index % perPage;
    const std::size_t band = onPage / stressPointsPerBand;
    const std::size_t slot = onPage % stressPointsPerBand;
    return {static_cast<int>(index / perPage), bandRows.empty() ? 0 : bandRows[band],
            firstStressPointColumn + stressPointWidth * static_cast<int>(slot)};
}

int stressPageCount(std::size_t count, std::span<const int> bandRows) {
    const std::size_t perPage = pointsPerPage(bandRows);
    return count == 0 ? 1 : static_cast<int>((count + perPage - 1) / perPage);
}

void listStressPage(Console& console, const std::vector<StressPoint>& points, std::span<const int> bandRows,
                    int page) {
    const std::string blanks(lastColumnInFrame - firstStressPointColumn + 1, ' ');
    for (const int row : bandRows)
        for (int line = 0; line < 3; ++line) writeAt(console, row + line, firstStressPointColumn, blanks);
    if (bandRows.empty() || page < 0) return;
    const std::size_t perPage = pointsPerPage(bandRows);
    const std::size_t first = static_cast<std::size_t>(page) * perPage;
    for (std::size_t band = 1; band < bandRows.size(); ++band) {
        if (first + band * stressPointsPerBand < points.size())
            labelStressBand(console, bandRows[band]);
        else
            for (int line = 0; line < 3; ++line) writeAt(console, bandRows[band] + line, labelColumn, " ");
    }
    for (std::size_t index = first; index < points.size() && index < first + perPage; ++index) {
        const StressPointPlace place = stressPointPlace(index, bandRows);
        const StressPoint& point = points[index];
        writeNumber(console, place.row, place.column, stressInOunces(point.stress));
        writeNumber(console, place.row + 1, place.column, point.stress);
        writeNumber(console, place.row + 2, place.column, point.position);
    }
}

void labelStressBand(Console& console, int row) {
    writeAt(console, row, labelColumn, "O");
    writeAt(console, row + 1, labelColumn, "K");
    writeAt(console, row + 2, labelColumn, "P");
}

}  // namespace kalmor
