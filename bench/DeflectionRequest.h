#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/calc/DesignDeflection.h"
#include "core/deflection/BentShape.h"
#include "core/deflection/DeflectionSolver.h"
#include "core/design/RodDesign.h"

namespace kalmor::bench {

// What to bend a rod under.
struct DeflectionRequest {
    std::vector<double> loads;       // g at the tip, one shape each, in the order given
    std::optional<double> clamp;     // cm from the tip; the top of the grip when none
    std::optional<double> modulus;   // kg/cm2; Tonkin cane's when none
    bool selfWeight = true;
    bool third = false;              // also the load that drops the tip a third of the free length
    bool sdl = false;                // also Common Cents' static deflection load: a third of the rod's length
    bool pr = false;                 // also its power reservoir: half the rod's length
    // The measured profile as measured (measuredProfilePoints), for the bent
    // rod; empty for the design's profile at every centimetre.
    std::vector<deflection::ProfilePoint> measuredProfile;
};

// What a shape of a report was asked as.
enum class ShapeKind { load, third, sdl, pr };

// What the bending found: the shapes under the loads asked for, in their
// order, then those under the third load, the SDL and the PR when asked for,
// each shape's kind beside it.
struct DeflectionReport {
    std::string rodName;  // code page 850
    double modulus = 0;   // kg/cm2
    double clamp = 0;     // cm from the tip, the free length
    bool selfWeight = true;
    double rodLength = 0;  // cm, the whole rod, for the SDL and the PR
    std::vector<deflection::BentShape> shapes;
    std::vector<ShapeKind> kinds;  // one a shape
    std::optional<double> thirdLoad;  // g
    std::optional<double> sdlLoad;    // g
    std::optional<double> prLoad;     // g

    // What shape i was asked as: a plain load where no kind is recorded.
    ShapeKind kindOf(std::size_t i) const { return i < kinds.size() ? kinds[i] : ShapeKind::load; }
};

// The design with its profile: computed from its stress curve as taper does,
// or, given the text of a measured profile's CSV file, that profile read and
// joined as stress does and used as it is, with the bore's start found on it.
RodDesign profiledDesign(RodDesign design, const std::optional<std::string>& profileCsv);

// The settings of the deflection of a design: the clamp, modulus and own
// weight asked, the clamp at the top of the grip when none is. A clamp outside
// the rod is a UsageError; a grip covering the whole rod is CalculationRefused.
DeflectionSettings deflectionSettingsOf(const RodDesign& design, std::optional<double> clamp,
                                        std::optional<double> modulus, bool selfWeight);

// The French message of a load that does not converge on the solver that threw it.
std::string noConvergenceMessage(const deflection::NoConvergence& error, deflection::DeflectionSolver& solver,
                                 bool selfWeight);

// The rod bent under every load asked for, everything solved before anything
// is returned. A clamp outside the rod is a UsageError; a load that does not
// converge, a third out of reach or a rod that cannot bend (a zero diameter)
// is CalculationRefused.
DeflectionReport deflect(const RodDesign& design, const DeflectionRequest& request);

}  // namespace kalmor::bench
