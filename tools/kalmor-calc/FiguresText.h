#pragma once
#include <ostream>
#include <string>

#include "core/calc/DesignFigures.h"

namespace kalmor::calc {

// The figures of a design as lines of the header of a text table.
void writeFiguresText(std::ostream& out, const DesignFigures& figures);

}  // namespace kalmor::calc
