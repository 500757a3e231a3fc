#include "core/calc/IgnoredParts.h"

#include "core/calc/Swell.h"

namespace kalmor {

IgnoredParts ignoredParts(const RodDesign& design) {
    IgnoredParts ignored;
    ignored.ferrule = design.ferrulePosition < 0 || design.ferrulePosition > design.rodLength;
    // Without a swell nothing is shaped, whatever the handle and the reel seat.
    ignored.buttZone = design.swellLength != 0 && !swellZone(design);
    return ignored;
}

}  // namespace kalmor
