#pragma once
#include "platform/Graphics.h"
#include "tools/kalmor-calc/DeflectReport.h"

namespace kalmor::calc {

// The bent shapes drawn to scale (the same centimetre across and down) on a
// grid with numbered axes: the clamp at the left, the unloaded rod dashed
// along the top, one line per load labelled with its load at its tip.
Bitmap drawDeflection(const DeflectionReport& report);

}  // namespace kalmor::calc
