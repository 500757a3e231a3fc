#pragma once
#include <string>

#include "core/design/Table.h"

namespace kalmor::calc {

// A measured profile read from CSV: a header naming the units (cm and mm, or
// in and in), then one position,diameter line per point. The result holds the
// diameters in centimetres at whole-centimetre positions 0..rodLength (0 where
// no point was measured), ready to be joined by straight lines. A position off
// the rod or a line that is not two numbers is refused (std::invalid_argument).
FloatTable readProfileCsv(const std::string& text, int rodLength);

}  // namespace kalmor::calc
