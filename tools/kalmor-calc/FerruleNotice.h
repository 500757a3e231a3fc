#pragma once
#include <ostream>

#include "platform/FileSystem.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// For every design the command computes (after convert's changes) whose
// ferrule stands at 0 cm: a line on the error stream saying that its weight
// takes the cast line's place at the tip, as the calculation has always done,
// so that a butt thinner than expected is explained. Reads the designs; a
// design that cannot be read is left for the command to report.
void noteFerrulesAtTheTip(const Options& options, FileSystem& files, std::ostream& err);

}  // namespace kalmor::calc
