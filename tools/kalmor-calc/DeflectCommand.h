#pragma once
#include <ostream>

#include "platform/FileSystem.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// deflect: the design's taper (or a measured profile), bent under each tip
// load and, with --third, under the load that drops the tip a third of the
// free length; the report on `out`, the picture in a PNG file when asked.
// Everything is solved before anything is written. A clamp outside the rod is
// a UsageError; a load that does not converge, a third out of reach or a rod
// that cannot bend (a zero diameter) is CalculationRefused.
void runDeflect(const Options& options, FileSystem& files, std::ostream& out);

}  // namespace kalmor::calc
