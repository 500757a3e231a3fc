#include "core/calc/ProfileJoin.h"

#include "core/numbers/Numbers.h"

namespace kalmor {

FloatTable joinProfilePoints(const FloatTable& points) {
    const int last = points.upperBound();
    FloatTable profile(last);
    int previousPosition = 0;
    long double previousDiameter = points[0];
    profile[0] = points[0];  // kept even when no other point follows
    for (int position = 1; position <= last; ++position) {
        if (points[position] == 0) continue;
        const long double diameter = points[position];
        const long double span = position - previousPosition;
        for (int j = previousPosition; j <= position; ++j)
            profile[j] = storeFloat((j - previousPosition) * (diameter - previousDiameter) / span + previousDiameter);
        previousPosition = position;
        previousDiameter = diameter;
    }
    return profile;
}

}  // namespace kalmor
