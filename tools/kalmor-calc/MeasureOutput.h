#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "bench/MeasureRequest.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

struct NamedMeasures {
    std::string file;  // as named, UTF-8
    bench::MeasureReport report;
};

// Text: a block a design; CSV: a header and a line a design; JSON: an array
// of one object a design, with the keys sdlG, sdlCents, ern, aa, aaClass, pr,
// tp, dbi, modes (bare, finished, tipMass, each f1Hz, f2Hz, f1Cpm, f2Cpm),
// swingWeightGcm2, massG, balanceCm and the settings they were taken with.
void writeMeasures(std::ostream& out, const std::vector<NamedMeasures>& all, Format format);

}  // namespace kalmor::calc
