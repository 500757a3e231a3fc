#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/deflection/BentShape.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// What deflect found: the shapes under the loads asked for, in their order,
// then the shape under the third load when it was asked for.
struct DeflectionReport {
    std::string rodName;  // code page 850
    double modulus = 0;   // kg/cm2
    double clamp = 0;     // cm from the tip, the free length
    bool selfWeight = true;
    std::vector<deflection::BentShape> shapes;
    std::optional<double> thirdLoad;  // g
};

// The report as text (French, for each load its tip, stress and the shares of
// the bend), as JSON, or as CSV (the shapes side by side).
void writeDeflectionReport(std::ostream& out, const DeflectionReport& report, Format format);

// A load, a length or a position without trailing zeros: "50", "12.5", "35.43".
std::string shortNumber(double value);
// A number with so many decimals ("467.99"); a share of 1 in whole percent ("54 %").
std::string fixedNumber(double value, int decimals);
std::string percentText(double share);

}  // namespace kalmor::calc
