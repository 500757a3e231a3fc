#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/design/RodDesign.h"

namespace kalmor {

// What a conversion changes; everything left empty is kept.
struct DesignChanges {
    std::optional<int16_t> rodLength;
    std::optional<float> lineWeight;
    std::optional<int16_t> lineLength;
    std::optional<int16_t> ferrulePosition;
    std::optional<std::string> rodName;  // code page 850
    // The stress points stay at their distance from the tip instead of moving
    // in proportion to the length (the butt point still goes to the new butt).
    bool keepPositions = false;
};

// A position of a rod of oldLength on a rod of newLength, moved in proportion:
// position x newLength / oldLength to the nearest centimetre, halves to even.
int16_t stretchedPosition(int position, int oldLength, int newLength);

// The stress curve of a rod of oldLength carried to a rod of newLength (table
// 0..newLength). Every point moves in proportion, or stays where it is with
// keepPositions (those at or past the new butt are dropped); the tip and butt
// points stay the tip and butt. Where two points land on one centimetre, the
// one that moved less from its exact place is kept (the tip-side one on a tie).
IntTable stretchedStressCurve(const IntTable& curve, int oldLength, int newLength, bool keepPositions);

// The design with the changes made: a new length carries the stress curve
// (stretchedStressCurve), the guides (in proportion, two landing on one
// centimetre make one of their summed weight) and the ferrule (in proportion
// unless given) to it. The stress curve must be complete (program errors 1, 2,
// 7, 3). The taper is not computed.
RodDesign convertedDesign(const RodDesign& design, const DesignChanges& changes);

}  // namespace kalmor
