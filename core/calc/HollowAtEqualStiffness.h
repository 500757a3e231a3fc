#pragma once
#include "core/design/RodDesign.h"
#include "core/design/Table.h"

namespace kalmor {

// A solid design hollowed at equal stiffness: the design with the walls minWall
// at the hollow start growing to maxWall at the butt (mm), its hollow start
// where the load model finds it on the solid profile (the first centimetre
// thicker than twice minWall), and every centimetre from there thickened so
// that its hexagonal tube has the second moment of the solid section
// (M. McGuire: D1^4 - (D1 - 2t)^4 = D0^4, t the load model's wall there).
// The design's profile must be that of its last calculation, solid.
struct HollowedProfile {
    FloatTable profile;      // cm across the flats, 0..rodLength
    int16_t hollowStart = 0;  // 0 when no centimetre is thick enough to bore
};
HollowedProfile hollowAtEqualStiffness(const RodDesign& solid, float minWall, float maxWall);

}  // namespace kalmor
