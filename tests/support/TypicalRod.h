#pragma once
#include <cstdint>

#include "core/design/RodDesign.h"

namespace kalmor::test {

// A typical 7 ft 6 in rod for a 5 weight line, with its guides, on a rod of the
// given length; the stress curve is left for the test to place.
// Where its numbers come from: it has none of its own. Its tests check relations
// derived by hand (the tip at the minimum diameter, a bore past twice the wall,
// the stress of a taper found again from it), compare one run with another,
// compare with the second copy of the formulas (ReferenceCalculationTest), or
// compare a screen with values read back from the tables the program computed.
inline RodDesign typicalDesign(int16_t length = 228) {
    RodDesign design;
    design.rodName = "Essai";
    design.rodLength = length;
    design.lineWeight = 0.0085f;
    design.lineLength = 900;
    design.ferruleWeight = 9.5f;
    design.ferrulePosition = static_cast<int16_t>(length / 2);
    design.caneDensity = 1.15f;
    design.varnishWeight = 0.08f;
    design.minDiameter = 1.6f;
    design.minWall = 0;
    design.maxWall = 1.6f;
    design.impactFactor = 4;
    design.swellLength = 0;
    design.handleLength = 0;
    design.reelSeatLength = 0;
    design.swellMode = "mini";
    recreateTable(design.guideLoads, length);
    for (int position = 12; position < length - 40; position += 17) design.guideLoads[position] = 0.3f;
    recreateTable(design.stressCurve, length);
    recreateTable(design.taperProfile, 1);
    recreateTable(design.stressPerCm, 0);
    return design;
}

// Gives the design a swell, handle and reel seat.
inline void giveSwell(RodDesign& design, int16_t swell, int16_t handle, int16_t reelSeat, const char* mode) {
    design.swellLength = swell;
    design.handleLength = handle;
    design.reelSeatLength = reelSeat;
    design.swellMode = mode;
}

}  // namespace kalmor::test
