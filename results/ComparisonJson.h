#pragma once
#include <string>
#include <vector>

#include "bench/Comparison.h"
#include "bench/ShownUnits.h"
#include "output/Json.h"

namespace kalmor::results {

// The position of a row as the comparison prints it: whole centimetres, inches
// to two decimals.
std::string comparedPositionCm(const bench::ComparisonRow& row);
std::string comparedPositionIn(const bench::ComparisonRow& row);

// The rods side by side as a document: each rod's file, name and length, then
// at each station its position and, per unit, the diameter of every rod and
// its difference to the first as the printed values subtract (null where a
// rod has none).
output::Json comparisonJson(const std::vector<bench::NamedRod>& rods, const std::vector<bench::ComparisonRow>& rows,
                            bench::Units units);

}  // namespace kalmor::results
