#pragma once
#include <string>
#include <vector>

#include "core/calc/DesignAction.h"
#include "bench/Comparison.h"
#include "bench/ShownUnits.h"
#include "report/ReportFormat.h"

namespace kalmor::report {

// The bench sheet of one or several computed designs, with the static test of
// each (tests[i] of rods[i]), as the bytes of a one-page PDF, SVG or PNG (150
// dots per inch), drawn by the same code on each: header, legend, profile,
// stress and deflection plots, station and guide tables.
std::string renderReport(const std::vector<bench::NamedRod>& rods, const std::vector<StaticTest>& tests, ReportFormat format,
                         Paper paper, bench::Units units);

// One weight of a sheet in `format` made ready while the calculations run:
// the pages' font map of that weight, and for a PDF its font loaded as the
// sheet's texts will use it. The two weights may be made ready at the same
// time, on two threads. (Fonts loaded beforehand would change the order of
// the glyphs in an SVG page; a PNG page loads fonts of its own scale.)
void prepareReportFont(ReportFormat format, bool bold);

}  // namespace kalmor::report
