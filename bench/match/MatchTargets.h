#pragma once
#include <string>
#include <vector>

#include "core/calc/DesignDeflection.h"
#include "core/design/RodDesign.h"

namespace kalmor::bench {

// What a target of a match measures on the rod held at the clamp.
enum class MeasureKind {
    hangDrop,  // the tip's drop (cm) under a load hung at the tip, with the rod's own weight
};

// Whether targets of the kind are measures of a real rod, fitted by least
// squares, rather than figures the new rod must have.
bool isFitted(MeasureKind kind);

struct MatchTarget {
    MeasureKind kind = MeasureKind::hangDrop;
    double value = 0;  // in the measure's unit
    double load = 0;   // g, for a hang drop
};

// The target as messages name it ("abaissement sous 100 g"), and a measure of
// its kind with its unit ("35.20 cm").
std::string targetName(const MatchTarget& target);
std::string measureText(const MatchTarget& target, double measure);

// The measures of a design whose taper has been computed, one for each target
// and in their order. Throws MatchRefused (noMeasure) when the rod cannot be
// bent as a target asks.
std::vector<double> measuresOf(const RodDesign& design, const std::vector<MatchTarget>& targets,
                               const DeflectionSettings& settings);

}  // namespace kalmor::bench
