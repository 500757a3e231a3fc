#pragma once
#include <string>
#include <vector>

#include "core/design/RodDesign.h"

namespace kalmor::calc::report {

// One line of the sheet's header: a label and its value for a design, UTF-8.
struct Parameter {
    std::string label;
    std::string value;
};

// The parameters of a computed design as the header shows them: length (cm,
// feet and inches), the line with its grains and AFTM class, impact factor,
// density, varnish, walls, ferrule, swell, handle, reel seat.
std::vector<Parameter> parametersOf(const RodDesign& design);

// A float as typed: up to 7 significant digits, no trailing zeros ("0.085").
std::string plainNumber(float value);

// A length in centimetres as feet and inches ("6 ft 10.7 in").
std::string feetAndInches(int centimetres);

}  // namespace kalmor::calc::report
