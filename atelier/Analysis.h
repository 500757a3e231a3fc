#pragma once
#include <string>

#include "core/design/RodDesign.h"
#include "output/Json.h"

namespace kalmor::atelier {

// The design with its taper computed as the program computes it. A design the
// calculation refuses is a Refusal (422) with the program's message.
RodDesign computedDesign(RodDesign design);

// Everything the page shows of a computed design: the design itself; its
// taper as kalmor-calc taper gives it (the figures, the stations every 5 cm,
// the profile and the stress at every centimetre) and the stations every
// 5 in; the bore and the fittings; the rod bent under the load that drops its
// tip a third, as kalmor-calc deflect --third gives it; and the measures as
// kalmor-calc measure gives them, unless only what follows a dragged point is
// asked for, which must come back fast.
enum class Detail { live, withMeasures };
output::Json analysis(const RodDesign& computed, Detail detail = Detail::withMeasures);

// A second design beside the first: its design, taper and bent rod, and the
// two side by side every 5 cm and every 5 in as kalmor-calc compare gives
// them, under the files' names.
output::Json comparison(const RodDesign& first, const std::string& firstName, const RodDesign& second,
                        const std::string& secondName);

}  // namespace kalmor::atelier
