#pragma once
#include "core/calc/DesignFigures.h"
#include "output/Json.h"

namespace kalmor::results {

// The JSON's word for where a line falls against the class table: within,
// below, above, or none for a line without weight.
const char* lineClassRangeName(ClassRange range);

// The figures of a design as members of a JSON object: the blank's weight,
// the ferrule and its size, the line's grains and class.
output::Json figuresJson(const DesignFigures& figures);

}  // namespace kalmor::results
