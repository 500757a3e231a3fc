#pragma once
#include <string>
#include <vector>

#include "tools/kalmor-calc/Comparison.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc::report {

// The bench sheet of one or several computed designs as the bytes of a
// one-page PDF, SVG or PNG (150 dots per inch), drawn by the same code on each:
// header, legend, profile and stress plots, station and guide tables.
std::string renderReport(const std::vector<NamedRod>& rods, ReportFormat format, Paper paper, Units units);

}  // namespace kalmor::calc::report
