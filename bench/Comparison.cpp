#include "bench/Comparison.h"

#include <algorithm>

#include "bench/Stations.h"

namespace kalmor::bench {
namespace {

std::vector<ComparisonRow> rowsAt(const std::vector<NamedRod>& rods, std::vector<long double> positions) {
    for (const NamedRod& rod : rods) positions.push_back(rod.design.rodLength);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::vector<ComparisonRow> rows;
    rows.reserve(positions.size());
    for (const long double p : positions) {
        ComparisonRow row{p, {}};
        for (const NamedRod& rod : rods) row.diameters.push_back(diameterAt(rod.design, p));
        rows.push_back(std::move(row));
    }
    return rows;
}

int longestRod(const std::vector<NamedRod>& rods) {
    int longest = 0;
    for (const NamedRod& rod : rods) longest = std::max<int>(longest, rod.design.rodLength);
    return longest;
}

}  // namespace

std::vector<ComparisonRow> comparisonRows(const std::vector<NamedRod>& rods, int step) {
    return rowsAt(rods, positionsEveryCm(step, longestRod(rods)));
}

std::vector<ComparisonRow> comparisonRowsInInches(const std::vector<NamedRod>& rods, int stepInches) {
    return rowsAt(rods, positionsEveryInch(stepInches, longestRod(rods)));
}

}  // namespace kalmor::bench
