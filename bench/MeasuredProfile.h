#pragma once
#include <string>

#include "core/calc/LoadModel.h"
#include "core/design/RodDesign.h"
#include "core/design/Table.h"

namespace kalmor::bench {

// A measured profile read from CSV: a header naming the units (cm and mm, or
// in and in), then one position,diameter line per point. The result holds the
// diameters in centimetres at whole-centimetre positions 0..rodLength (0 where
// no point was measured), ready to be joined by straight lines. A position off
// the rod or a line that is not two numbers is refused (UnusableInput).
FloatTable readProfileCsv(const std::string& text, int rodLength);

// The design's profile replaced by a measured one (the text of its CSV file),
// its points joined by straight lines as the profile entry joins them. A rod
// length the program refuses is a ProgramError.
void takeMeasuredProfile(RodDesign& design, const std::string& profileCsv);

// The measured profile taken and the stress curve computed from it, as the
// calculation from a profile does; StressPerCm and the profile are those of
// that calculation.
void takeStressOfProfile(RodDesign& design, const std::string& profileCsv, CalculationTables& work);

}  // namespace kalmor::bench
