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

// The pages' font map made, which sets pango reading fontconfig's
// configuration and caches on a thread of its own: done before the
// calculations, the reading goes on while they run. (Fonts loaded beforehand
// would change the order of the glyphs in an SVG page.)
void prepareReport();

}  // namespace kalmor::report
