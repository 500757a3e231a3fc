#pragma once
#include "core/numbers/DecimalText.h"
#include "output/Json.h"

namespace kalmor::results {

// A number found by a solver, as JSON: the float nearest its ten significant
// digits.
inline output::Json measuredNumber(double value) { return output::jsonNumber(significantDigits(value, 10)); }

}  // namespace kalmor::results
