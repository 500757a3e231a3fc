#pragma once
#include <string>
#include <vector>

#include "core/calc/DesignAction.h"
#include "tools/kalmor-calc/Comparison.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc::report {

// The bench sheet of one or several computed designs, with the static test of
// each (tests[i] of rods[i]), as the bytes of a one-page PDF, SVG or PNG (150
// dots per inch), drawn by the same code on each: header, legend, profile,
// stress and deflection plots, station and guide tables.
std::string renderReport(const std::vector<NamedRod>& rods, const std::vector<StaticTest>& tests, ReportFormat format,
                         Paper paper, Units units);

}  // namespace kalmor::calc::report
