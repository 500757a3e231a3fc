#include "core/calc/HollowAtEqualStiffness.h"

#include "core/calc/LoadModel.h"
#include "core/measures/HollowCompensation.h"
#include "core/numbers/Numbers.h"

namespace kalmor {

HollowedProfile hollowAtEqualStiffness(const RodDesign& solid, float minWall, float maxWall) {
    RodDesign hollow = solid;
    hollow.minWall = minWall;
    hollow.maxWall = maxWall;
    hollow.hollowStart = 0;
    for (int i = 1; i <= hollow.rodLength; ++i) updateHollowStart(hollow, i);
    HollowedProfile result{solid.taperProfile, hollow.hollowStart};
    if (hollow.hollowStart == 0) return result;
    for (int i = hollow.hollowStart; i <= hollow.rodLength; ++i)
        result.profile[i] = storeFloat(measures::stiffnessKeepingDiameter(solid.taperProfile[i], wallThickness(hollow, i)));
    return result;
}

}  // namespace kalmor
