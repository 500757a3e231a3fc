#pragma once
#include <string>

#include "core/design/RodDesign.h"

namespace kalmor {

// One entry of the diameter table of the results file and the printed sheet:
// the position in "###", 5 blanks, the diameter in mm in "##.##", 5 blanks,
// the radius in mm in "##.##". The position must be inside the profile.
std::string diameterEntry(const RodDesign& design, int position);

}  // namespace kalmor
