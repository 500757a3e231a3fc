#pragma once
#include <chrono>
#include <optional>
#include <vector>

#include "bench/match/DampedLeastSquares.h"
#include "bench/match/MatchTargets.h"
#include "bench/match/StressFactor.h"
#include "core/calc/DesignDeflection.h"
#include "core/design/RodDesign.h"

namespace kalmor::bench {

// How a match searches: where the rod is held and how it is made, and the
// size of the family.
struct MatchSettings {
    DeflectionSettings deflection;
    // The factor's coefficients (1 to 3): a, a + b·x/L, a + b·x/L + c·(x/L)²;
    // by default as many as there are targets, at most 3. Never more than the targets.
    std::optional<int> coefficientCount;
    // The longest a search may take: a design whose every bending takes long
    // (a needle of a tip, a guide of a tonne) is refused past it.
    std::optional<std::chrono::milliseconds> timeAllowed;
};

// The stop of a match: every target within a ten-thousandth of itself.
inline constexpr double matchTolerance = 1e-4;
inline constexpr int matchIterations = 50;

struct MatchedTarget {
    MatchTarget target;
    double achieved = 0;
    // How near the curve's whole kg/cm2 let the measure come, relative: the
    // change of the measure when every point moves by 1 kg/cm2.
    double resolution = 0;
};

// How the targets were met.
enum class MatchEnd {
    withinTolerance,   // every target within matchTolerance of itself
    withinResolution,  // as near as the whole kg/cm2 of the curve's points allow
    leastSquares,      // measures fitted, or more targets than coefficients: the
                       // least sum of squared relative differences the search found
};

struct MatchResult {
    RodDesign design;  // the matched design, its taper computed
    StressFactor factor;
    int iterations = 0;
    std::vector<MatchedTarget> targets;
    // How far each coefficient would move (to first order, a standard
    // deviation) were every target off by 1 % of itself: large where the
    // targets say little about the factor.
    std::vector<double> spread;
    MatchEnd end = MatchEnd::withinTolerance;
};

// The design of the family of `base` whose measures are the targets (their
// relative differences to the measures as small as they can be made together;
// measured drops are fitted, never out of reach),
// by dampedLeastSquares from the base's own curve, each trial a full taper and
// its deflections. `base` needs a complete stress curve (program errors of the
// taper calculation). Throws MatchRefused for a match that cannot be given, and
// std::invalid_argument for more coefficients than targets or a target of 0.
MatchResult matchDesign(const RodDesign& base, const std::vector<MatchTarget>& targets, const MatchSettings& settings,
                        const IterationListener& listener = {});

}  // namespace kalmor::bench
