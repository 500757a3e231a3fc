#pragma once
#include <ostream>
#include <string>

#include "core/calc/DesignFigures.h"
#include "output/Json.h"

namespace kalmor::calc {

// The figures of a design as lines of the header of a text table.
void writeFiguresText(std::ostream& out, const DesignFigures& figures);

// The figures as members of a JSON object.
output::Json figuresJson(const DesignFigures& figures);

}  // namespace kalmor::calc
