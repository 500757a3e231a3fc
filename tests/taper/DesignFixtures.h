#pragma once
#include <initializer_list>
#include <utility>

#include "core/design/RodDesign.h"

namespace kalmor::test {

// The worked example of the taper: a 3 cm rod, 10 m of line at 0.01 g/cm, a
// weightless ferrule at 2, a constant stress of 100.
inline RodDesign workedExampleDesign() {
    RodDesign design;
    design.rodLength = 3;
    design.lineWeight = 0.01f;
    design.lineLength = 1000;
    design.ferruleWeight = 0;
    design.ferrulePosition = 2;
    design.caneDensity = 1.15f;
    design.varnishWeight = 0.08f;
    design.minDiameter = 0.1f;
    design.impactFactor = 4;
    recreateTable(design.guideLoads, 3);
    recreateTable(design.stressCurve, 3);
    design.stressCurve[0] = 100;
    design.stressCurve[3] = 100;
    return design;
}

// A typical 7 ft 6 in rod for a 5 weight line, with its guides, on a rod of the
// given length; the stress curve is left for the test to place.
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
