#pragma once
#include <vector>

#include "core/deflection/BentShape.h"
#include "core/deflection/DeflectionInput.h"
#include "core/deflection/Elastica.h"
#include "core/deflection/StepGrid.h"

namespace kalmor::deflection {

// The results of one integration whose states at every node of the grid are
// given: the shape from the clamp, the tip, the highest stress and the shares
// of the bend.
BentShape readBentShape(const DeflectionInput& input, const StepGrid& grid, double tipLoad,
                        const std::vector<ElasticaState>& nodes);

}  // namespace kalmor::deflection
