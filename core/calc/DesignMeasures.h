#pragma once
#include <optional>
#include <string>

#include "core/calc/DesignDeflection.h"
#include "core/design/RodDesign.h"
#include "core/measures/BendingModes.h"
#include "core/measures/CommonCents.h"
#include "core/measures/MassProperties.h"

namespace kalmor {

// The mass at the tip of the third case of the modes when none is given (g):
// two US cents.
inline constexpr double defaultTipMass = 5;

// What the measures need besides the design: the static tests take the
// deflection's settings (clamp, modulus, own weight on or off); the modes the
// same clamp and modulus, and a mass at the tip.
struct MeasureSettings {
    DeflectionSettings deflection;
    double tipMass = defaultTipMass;
};

// The rod maker's measures of a design whose taper has been computed. The
// Common Cents measures may be missing, with the reason why (French); the
// modes and the mass are always there for a rod that can be described.
struct DesignMeasures {
    std::optional<measures::CommonCents> commonCents;
    std::string noCommonCents;
    measures::RodModes modes;
    measures::MassProperties mass;  // the finished rod, tip to butt
};
DesignMeasures designMeasures(const RodDesign& design, const MeasureSettings& settings);

// The Common Cents measures alone, for a search over many designs. Throws
// std::invalid_argument, deflection::DropOutOfReach or NoConvergence when
// there is no static deflection load.
measures::CommonCents commonCentsOf(const RodDesign& design, const DeflectionSettings& settings);

}  // namespace kalmor
