#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/calc/DesignMeasures.h"
#include "core/design/RodDesign.h"

namespace kalmor::bench {

// How to measure a rod: held where the deflection would hold it, with the
// deflection's modulus and own weight, and a mass at the tip for the third
// case of the modes.
struct MeasureRequest {
    std::optional<double> clamp;    // cm from the tip; the top of the grip when none
    std::optional<double> modulus;  // kg/cm2; Tonkin cane's when none
    bool selfWeight = true;         // of the static tests
    double tipMass = defaultTipMass;  // g
    std::vector<deflection::ProfilePoint> measuredProfile;  // as DeflectionRequest's
};

// The measures of one design, with the settings they were taken with.
struct MeasureReport {
    std::string rodName;  // code page 850
    double rodLength = 0;  // cm
    double modulus = 0;    // kg/cm2
    double clamp = 0;      // cm from the tip
    bool selfWeight = true;
    double tipMass = 0;  // g
    DesignMeasures measures;
};

// The measures of a design whose profile is computed or measured (see
// profiledDesign). A clamp outside the rod is a UsageError; a grip covering
// the rod, or a rod without mass or section in its free length, is
// CalculationRefused. A rod whose Common Cents cannot be found keeps its
// modes and mass, with the reason.
MeasureReport measure(const RodDesign& design, const MeasureRequest& request);

}  // namespace kalmor::bench
