#pragma once
#include <string>

#include "core/design/RodDesign.h"

namespace kalmor {

// Program errors 1, 2, 4, 3, 5, 6, 7: the sheet needs the stress left by a
// calculation (stressPerCm) and a profile, both of the rod's length, with
// values at the tip and the butt.
void checkSheetPrintable(const RodDesign& design);

// The bytes of the printed rod sheet: code page 850, CR LF line ends, ended by
// an empty line, ESC, form feed and CR LF. The design must have passed
// checkSheetPrintable.
std::string rodSheetText(const RodDesign& design);

}  // namespace kalmor
