#pragma once
#include <string>
#include <vector>

#include "core/design/RodDesign.h"

namespace kalmor::report {

// One line of the sheet's header: a label and its value for a design, UTF-8.
struct Parameter {
    std::string label;
    std::string value;
};

// The parameters of a computed design as the header shows them: length (cm,
// feet and inches), the line with its grains and AFTM class, impact factor,
// density, varnish, walls, ferrule, swell, handle, reel seat.
std::vector<Parameter> parametersOf(const RodDesign& design);

}  // namespace kalmor::report
