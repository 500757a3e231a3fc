#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kalmor::calc {

// The options of the deflect command.
struct DeflectOptions {
    std::vector<double> loads;       // g at the tip, one shape each, in the order given
    std::optional<double> clamp;     // cm from the tip
    std::optional<double> modulus;   // kg/cm2 (--modulus, or --modulus-psi converted)
    bool selfWeight = true;
    bool third = false;              // also the load that drops the tip a third
    std::string png;                 // the shapes drawn in a PNG, at Options::scale
    std::string svg;                 // the same drawing in an SVG
};

}  // namespace kalmor::calc
