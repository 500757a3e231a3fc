#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/deflection/BentShape.h"
#include "core/design/RodDesign.h"

namespace kalmor::bench {

// What to bend a rod under.
struct DeflectionRequest {
    std::vector<double> loads;       // g at the tip, one shape each, in the order given
    std::optional<double> clamp;     // cm from the tip; the top of the grip when none
    std::optional<double> modulus;   // kg/cm2; Tonkin cane's when none
    bool selfWeight = true;
    bool third = false;              // also the load that drops the tip a third
};

// What the bending found: the shapes under the loads asked for, in their
// order, then the shape under the third load when it was asked for.
struct DeflectionReport {
    std::string rodName;  // code page 850
    double modulus = 0;   // kg/cm2
    double clamp = 0;     // cm from the tip, the free length
    bool selfWeight = true;
    std::vector<deflection::BentShape> shapes;
    std::optional<double> thirdLoad;  // g
};

// The design with its profile: computed from its stress curve as taper does,
// or, given the text of a measured profile's CSV file, that profile read and
// joined as stress does and used as it is, with the bore's start found on it.
RodDesign profiledDesign(RodDesign design, const std::optional<std::string>& profileCsv);

// The rod bent under every load asked for, everything solved before anything
// is returned. A clamp outside the rod is a UsageError; a load that does not
// converge, a third out of reach or a rod that cannot bend (a zero diameter)
// is CalculationRefused.
DeflectionReport deflect(const RodDesign& design, const DeflectionRequest& request);

}  // namespace kalmor::bench
