#pragma once
#include <string>
#include <vector>

#include "bench/BenchError.h"
#include "core/calc/LoadModel.h"
#include "core/deflection/DeflectionInput.h"
#include "core/design/RodDesign.h"
#include "core/design/Table.h"

namespace kalmor::bench {

// A measured profile that cannot be used, and why: a file error (exit status
// 3) that the front end reports with the file's name.
class UnusableProfile : public UnusableInput {
public:
    using UnusableInput::UnusableInput;
};

// A measured profile read from CSV: a header naming the units (cm and mm, or
// in and in), then one position,diameter line per point. The result holds the
// diameters in centimetres at whole-centimetre positions 0..rodLength (0 where
// no point was measured), ready to be joined by straight lines. A position off
// the rod, a diameter no float holds or a line that is not two numbers is
// refused (UnusableProfile).
FloatTable readProfileCsv(const std::string& text, int rodLength);

// The same points as they were measured, for the bent rod and its measures:
// positions in cm from the tip in their order along the rod, two at one
// position a step (the first on the tip side, as the file has them), and the
// nearest point's diameter carried to the tip and to the butt where the file
// stops short of them. The same refusals as readProfileCsv, a position off
// the rod by any amount.
std::vector<deflection::ProfilePoint> measuredProfilePoints(const std::string& text, int rodLength);

// The design's profile replaced by a measured one (the text of its CSV file),
// its points joined by straight lines as the profile entry joins them. A rod
// length the program refuses is a ProgramError.
void takeMeasuredProfile(RodDesign& design, const std::string& profileCsv);

// The measured profile taken and the stress curve computed from it, as the
// calculation from a profile does; StressPerCm and the profile are those of
// that calculation.
void takeStressOfProfile(RodDesign& design, const std::string& profileCsv, CalculationTables& work);

}  // namespace kalmor::bench
