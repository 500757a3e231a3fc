#pragma once
#include <ostream>
#include <vector>

#include "bench/SummaryRows.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// One line per entry: an aligned table, CSV, or a JSON array. A failed entry
// gives its file and its failure.
void writeSummary(std::ostream& out, const std::vector<bench::SummaryEntry>& entries, bench::Units units, Format format);

}  // namespace kalmor::calc
