#include "core/calc/DesignAction.h"

#include "core/calc/DesignDeflection.h"
#include "core/deflection/DeflectionSolver.h"

namespace kalmor {

StaticTest staticTest(const RodDesign& design) {
    StaticTest test;
    const DeflectionSettings settings;
    const double clamp = topOfGrip(design);
    if (!(clamp > 0 && clamp <= design.rodLength)) return test;
    test.freeLength = clamp;
    try {
        deflection::DeflectionSolver solver(deflectionInputOf(design, settings));
        test.bent = solver.solve(solver.thirdLoad());
    } catch (const deflection::Unbendable&) {
        test.missing = NoThirdLoad::cannotBend;
    } catch (const deflection::NoConvergence&) {
        test.missing = NoThirdLoad::noConvergence;
    } catch (const deflection::DropOutOfReach& error) {
        test.missing = NoThirdLoad::sagsBeyondThird;
        test.ownWeightDrop = error.dropWithoutTipLoad();
    }
    return test;
}

std::optional<DesignAction> designAction(const RodDesign& design) {
    const StaticTest test = staticTest(design);
    if (!test.bent) return std::nullopt;
    return DesignAction{test.bent->load, test.bent->bendShares};
}

}  // namespace kalmor
