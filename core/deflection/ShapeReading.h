#pragma once
#include <vector>

#include "core/deflection/BentShape.h"
#include "core/deflection/Elastica.h"
#include "core/deflection/StepGrid.h"

namespace kalmor::deflection {

// The results of one integration from the tip angles `tip`, whose states at
// every node of the grid are given: the shape from the clamp, the tip, the
// highest stress and the shares of the bend.
BentShape readBentShape(const StepGrid& grid, double tipLoad, const TipAngles& tip,
                        const std::vector<ElasticaState>& nodes);

}  // namespace kalmor::deflection
