#pragma once
#include <nlohmann/json.hpp>

#include "core/design/RodDesign.h"

namespace kalmor::atelier {

// The design with its taper computed as the program computes it. A design the
// calculation refuses is a Refusal (422) with the program's message.
RodDesign computedDesign(RodDesign design);

// Everything the page shows of a computed design: the design itself, the
// profile at every centimetre (mm and in) with the stress there, the bore,
// the fittings, the planing-form stations every 5 cm and every 5 in, the
// figures and the rod bent under the load that drops its tip a third; with
// the measures (Common Cents, bending modes, mass and swing weight) unless
// only what follows a dragged point is asked for, which must come back fast.
enum class Detail { live, withMeasures };
nlohmann::json analysis(const RodDesign& computed, Detail detail = Detail::withMeasures);

// The stations of a second design beside the first, with the difference of
// its diameter to the first's at each station (mm and in), none past the end
// of the shorter rod.
nlohmann::json comparison(const RodDesign& first, const RodDesign& second);

}  // namespace kalmor::atelier
