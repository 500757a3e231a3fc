#pragma once
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// Run-time error 7 (out of memory) when the memory left to the process (its
// address space and data limits) is less than the command needs: the report's
// libraries (fontconfig, pango, cairo) die of a fault when memory runs out
// under them, so they are only called with room enough. The needs, measured
// with prlimit and given some margin, are in the manual page.
void checkMemoryFor(const Options& options);

}  // namespace kalmor::calc
