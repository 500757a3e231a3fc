#pragma once
#include <vector>

#include "core/calc/DesignDeflection.h"
#include "core/calc/TaperComputation.h"
#include "core/deflection/DeflectionSolver.h"
#include "core/design/RodDesign.h"

namespace kalmor::test {

// The tip drops of a design under the loads, its taper computed afresh from
// its curve, by the deflection solver.
inline std::vector<double> dropsOf(RodDesign design, const std::vector<double>& loads) {
    ProgressListener quiet;
    computeTaper(design, quiet);
    deflection::DeflectionSolver solver(deflectionInputOf(design, {}));
    std::vector<double> drops;
    for (const double load : loads) drops.push_back(solver.solve(load).tipDrop);
    return drops;
}

}  // namespace kalmor::test
