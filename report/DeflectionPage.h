#pragma once
#include <string>

#include "bench/DeflectionRequest.h"
#include "bench/ShownUnits.h"
#include "report/ReportFormat.h"

namespace kalmor::report {

// The bent shapes of deflect on a page of their own, with the report's
// plotting: the title, the modulus and the clamp; the shapes to scale on a
// square grid (distance and drop in cm and inches, or in the units asked), the
// clamp, the unloaded rod dashed, each load in its line style with its load at
// its tip; under them a key of each load's tip, angle and bend by thirds.
// The page is 128 x 96 mm, taller when the key needs it; a PNG has 5 pixels a
// millimetre (640 x 480) times `scale`, an SVG or a PDF is the same drawing.
std::string renderDeflection(const bench::DeflectionReport& report, ReportFormat format, bench::Units units, int scale);

}  // namespace kalmor::report
