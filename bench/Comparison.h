#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/design/RodDesign.h"

namespace kalmor::bench {

// A computed design and the file it came from (as typed on the command line).
struct NamedRod {
    std::string fileName;
    RodDesign design;
};

// One station of several rods side by side: the diameter of each (cm across
// the flats), none where a shorter rod has already ended.
struct ComparisonRow {
    long double positionCm;
    std::vector<std::optional<long double>> diameters;
};

// The stations every step centimetres from the tip to the butt of the longest
// rod, with the butt of every rod among them.
std::vector<ComparisonRow> comparisonRows(const std::vector<NamedRod>& rods, int step);

// The stations every stepInches inches, with the butt of every rod among them.
std::vector<ComparisonRow> comparisonRowsInInches(const std::vector<NamedRod>& rods, int stepInches);

}  // namespace kalmor::bench
