#pragma once
#include <nlohmann/json.hpp>

#include "core/design/RodDesign.h"

namespace kalmor::atelier {

// One answer typed in the page, taken as the parameter form or the stress
// curve entry takes it, by the same rules (core/design/FormRules.h):
//   {"field": NAME, "answer": TEXT}  a parameter by its record name;
//   {"field": "guide", "weight": TEXT, "position": TEXT}  a guide cell (weight 0 removes it);
//   {"field": "stressPoint", "value": TEXT, "position": TEXT}  a point (value 0 removes it,
//   "000" clears the curve).
// An answer the form would refuse and ask again is a Refusal (422) saying why,
// with the design as it was.
void applyEdit(RodDesign& design, const nlohmann::json& edit);

}  // namespace kalmor::atelier
