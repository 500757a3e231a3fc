#pragma once
#include <ostream>
#include <vector>

#include "bench/Comparison.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// The side-by-side table: per rod its diameter and, from the second on, the
// difference to the first as the printed values subtract; text, CSV or JSON.
void writeComparison(std::ostream& out, const std::vector<bench::NamedRod>& rods, const std::vector<bench::ComparisonRow>& rows,
                     bench::Units units, Format format);

}  // namespace kalmor::calc
