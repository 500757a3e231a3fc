#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/calc/DesignDeflection.h"
#include "core/design/RodDesign.h"

namespace kalmor::bench {

// What a target of a match measures on the rod held at the clamp.
enum class MeasureKind {
    hangDrop,         // the tip's drop (cm) under a load hung at the tip, with the rod's own weight
    ern,              // Common Cents: the Effective Rod Number of the static deflection load (SDL)
    actionAngle,      // Common Cents: the tip's angle below the horizontal under SDL (degrees)
    tipBendShare,     // the share of the bend under SDL made in the tip third of the free length
    middleBendShare,  // the same in the middle third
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

// The targets of a rod that bends like `reference` (its taper computed): the
// same action angle and bend by thirds under their own SDL, and the ERN given,
// or else the reference's moved by the difference of the lines' classes on the
// ERN scale. Each rod is measured as `settings` says, held at the top of its
// own grip unless a clamp is given for `design`. Throws MatchRefused
// (noMeasure) when the reference has no SDL.
std::vector<MatchTarget> targetsLike(const RodDesign& reference, const RodDesign& design, std::optional<double> ern,
                                     const DeflectionSettings& settings);

// The measures of a design whose taper has been computed, one for each target
// and in their order. Throws MatchRefused (noMeasure) when the rod cannot be
// bent as a target asks.
std::vector<double> measuresOf(const RodDesign& design, const std::vector<MatchTarget>& targets,
                               const DeflectionSettings& settings);

}  // namespace kalmor::bench
