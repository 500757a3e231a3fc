#pragma once
#include <nlohmann/json.hpp>

#include "core/design/RodDesign.h"
#include "output/Json.h"

namespace kalmor::atelier {

// The design as the page holds it: the 16 parameters under their names in the
// record (rodName, rodLength, lineWeight...; texts in UTF-8), the guides as
// {position, weight} and the stress points as {position, stress} from the tip,
// and under "shown" each parameter in the form's free number format.
output::Json designToJson(const RodDesign& design);

// The design the page sends, checked as a design file is read: every field
// there with its type, whole numbers within 16 bits, the length within
// 0..maxRodLength, guides and points on the rod, one at a position, none of
// weight or stress 0, texts that code page 850 writes. The guide and stress
// tables are 0..rodLength. A Refusal (422) names the first field that fails.
RodDesign designFromJson(const nlohmann::json& json);

}  // namespace kalmor::atelier
