#pragma once
#include <optional>
#include <string>

#include "core/deflection/BentShape.h"
#include "core/deflection/DeflectionInput.h"

namespace kalmor::measures {

// W. Hanneman's Common Cents System: the rod held horizontal at the top of its
// grip, post-1996 US cents (2.50 g) added in a sack at the tip until the tip
// is a third of the rod's whole length below the horizontal through the clamp.
inline constexpr double gramsPerCent = 2.5;

// The count of cents that first reaches a load (g): cents are added one by one.
int centsFor(double grams);

// The Effective Rod Number of a static deflection load (g). Hanneman's Table 1
// is not public; this is a reconstruction fitted to T. Salmi's published euro
// version (RodMaker 2, 2003) within 0.05: the load in grains is 12.41 (W - 15.4),
// W the 30 ft head weight (grains) of the line class, interpolated linearly
// between the class centres 60, 80, 100, 120, 140, 160, 185, 210, 240, 280,
// 330, 380 of classes 1 to 12 and extended beyond them along the end segments.
double effectiveRodNumber(double loadGrams);

// The class of a line of that 30 ft head weight (grains) on the same scale,
// between the class centres and beyond them along the end segments.
double lineClassNumber(double headWeightGrains);

// The action by the Action Angle (degrees), after T. Salmi (RodMaker 2, 2003):
// below 59 slow, 59 to 63 moderate, 63 to 66 moderate-fast, above 66 fast.
enum class ActionClass { slow, moderate, moderateFast, fast };
ActionClass actionClassOf(double actionAngle);
std::string actionClassName(ActionClass action);  // "lente", "moyenne", "moyenne-rapide", "rapide"
std::string actionClassKey(ActionClass action);   // "slow", "moderate", "moderate-fast", "fast"

// One foot, the step of the Tip Power's overhangs (cm).
inline constexpr double centimetresPerFoot = 30.48;

struct CommonCents {
    double sdlGrams = 0;  // the static deflection load
    int sdlCents = 0;
    double ern = 0;
    double actionAngle = 0;  // degrees below the horizontal at the tip under SDL
    ActionClass actionClass = ActionClass::slow;
    double dbi = 0;  // ERN / AA
    deflection::BentShape sdlShape;
    // Half the length down, on the ERN scale; none when the rod cannot get there.
    std::optional<double> powerReservoir;
    std::optional<deflection::BentShape> prShape;
    // The least load of the overhangs 1, 2, 3 ... ft from the tip, each held
    // at its length and dropped a third of it, on the ERN scale; none when the
    // free length is shorter than a foot.
    std::optional<double> tipPower;
    double tipPowerOverhang = 0;  // cm, the overhang of that least load
};

// The load (g) that drops the tip `drop` cm below the horizontal through the
// clamp of the input, the rod's own weight on as the input has it, and the
// shape under it. Throws what DeflectionSolver::loadForDrop throws.
struct DropLoad {
    double grams;
    deflection::BentShape shape;
};
DropLoad loadForDrop(const deflection::DeflectionInput& input, double drop);

// The Static Deflection Load: the drop of a third of the rod's whole length.
DropLoad staticDeflectionLoad(const deflection::DeflectionInput& input, double rodLength);

// The least load of the Tip Power's overhangs within the free length, and
// the overhang (cm) that needs it; none when the free length is under a foot.
struct TipPowerLoad {
    double grams;
    double overhang;
};
std::optional<TipPowerLoad> tipPowerLoad(const deflection::DeflectionInput& input);

// Every measure of the system for a rod held at input.clamp, of a whole length
// rodLength (cm). Throws what staticDeflectionLoad throws when there is no SDL.
CommonCents commonCents(const deflection::DeflectionInput& input, double rodLength);

}  // namespace kalmor::measures
