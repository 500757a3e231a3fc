#pragma once
#include <ostream>

#include "bench/DeflectionRequest.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// The report as text (French, for each load its tip, stress and the shares of
// the bend), as JSON, or as CSV (the shapes side by side).
void writeDeflectionReport(std::ostream& out, const bench::DeflectionReport& report, Format format);

}  // namespace kalmor::calc
