#pragma once
#include <ostream>

#include "platform/FileSystem.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// convert: the design carried to another length, line or ferrule position
// with its stress curve (or the curve of a measured profile), its taper
// printed as taper prints it, and the new design written whole to --write.
// --write naming the design itself is refused without --force (UsageError).
// A conversion that changes nothing writes the design's own bytes.
void runConvert(const Options& options, FileSystem& files, std::ostream& out);

}  // namespace kalmor::calc
