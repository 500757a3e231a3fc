#pragma once
#include <ostream>

#include "platform/FileSystem.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// summary: one line per design named, its taper computed, with its length,
// line class, weight, tip and butt diameters, ferrule, and the load that drops
// its tip a third with the share of the bend in each third. A design that cannot
// be read or computed is one line saying why; the others still come, and a
// UnusableInput counting the failures is thrown once all are written.
void runSummary(const Options& options, FileSystem& files, std::ostream& out);

}  // namespace kalmor::calc
