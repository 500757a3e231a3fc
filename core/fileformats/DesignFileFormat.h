#pragma once
#include <string>

#include "core/design/RodDesign.h"

namespace kalmor {

// The rod design file (".klr"): code page 850 text, one item a line, CR LF line
// ends. The 16 parameters, then the guides as position,weight and the stress
// points as position,value, each list ended by the line 0,0.

// The whole file for a design.
std::string writeDesignText(const RodDesign& design);

// Reads a design file into the design, in the file's order. The guide and
// stress tables are recreated for the length read (0..L) as soon as it is read.
// A failure is a run-time error (62 past the end, 13 not a number, 6 a number
// too large, 9 a length outside 0..maxRodLength or a position outside 0..L) and leaves what was
// read before it in the design.
void readDesign(const std::string& bytes, RodDesign& design);

}  // namespace kalmor
