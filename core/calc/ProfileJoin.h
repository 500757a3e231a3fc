#pragma once
#include "core/design/Table.h"

namespace kalmor {

// A diameter at every centimetre from diameters at some of them: each point
// (an entry not 0) is joined to the one before it by a straight line, the tip
// starting from the tip's entry, whatever it is. Entries past the last point
// stay 0. The result has the bound of the points.
FloatTable joinProfilePoints(const FloatTable& points);

}  // namespace kalmor
