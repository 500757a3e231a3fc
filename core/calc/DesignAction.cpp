#include "core/calc/DesignAction.h"

#include <stdexcept>

#include "core/calc/DesignDeflection.h"
#include "core/deflection/DeflectionSolver.h"

namespace kalmor {

std::optional<DesignAction> designAction(const RodDesign& design) {
    const DeflectionSettings settings;
    const double clamp = topOfGrip(design);
    if (!(clamp > 0 && clamp <= design.rodLength)) return std::nullopt;
    try {
        deflection::DeflectionSolver solver(deflectionInputOf(design, settings));
        const double load = solver.thirdLoad();
        return DesignAction{load, solver.solve(load).bendShares};
    } catch (const std::invalid_argument&) {
        return std::nullopt;  // no section to bend
    } catch (const deflection::NoConvergence&) {
        return std::nullopt;
    } catch (const deflection::ThirdOutOfReach&) {
        return std::nullopt;
    }
}

}  // namespace kalmor
