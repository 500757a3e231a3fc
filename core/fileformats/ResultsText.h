#pragma once
#include <string>

#include "core/design/RodDesign.h"

namespace kalmor {

// Program errors 1, 2, 7, 3 of an incomplete stress curve, then 4 when the
// profile does not run from 0 to the rod length: the report would otherwise
// show another design's diameters, or none.
void checkResultsWritable(const RodDesign& design);

// The results text file: parameters, guides, stress points and the diameter
// and radius every 5 cm, in picture formats, CR LF line ends. The design must
// have passed checkResultsWritable.
std::string writeResultsText(const RodDesign& design);

}  // namespace kalmor
