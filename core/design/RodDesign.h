#pragma once
#include <cstdint>
#include <string>

#include "core/design/Table.h"

namespace kalmor {

// The longest rod the program designs: fly rods are well under 6 m.
inline constexpr int16_t maxRodLength = 600;

// The one rod design of the run. Texts are code page 850; lengths and positions
// are whole centimetres from the tip.
struct RodDesign {
    std::string rodName;
    int16_t rodLength = 0;
    float lineWeight = 0;      // g/cm
    int16_t lineLength = 0;    // cm
    float ferruleWeight = 0;   // g
    int16_t ferrulePosition = 0;
    float caneDensity = 0;     // g/cm3
    float varnishWeight = 0;   // g/cm2
    float minDiameter = 0;     // mm
    float minWall = 0;         // mm, 0 for a solid rod
    float maxWall = 0;         // mm
    float impactFactor = 0;
    int16_t swellLength = 0;
    int16_t handleLength = 0;
    int16_t reelSeatLength = 0;
    std::string swellMode;     // "mini" or "maxi"

    FloatTable guideLoads;     // g at each centimetre, 0 where there is no guide
    IntTable stressCurve;      // kg/cm2 at the points of the curve, 0 elsewhere
    FloatTable taperProfile;   // diameter across the flats, cm
    IntTable stressPerCm;      // stress at every centimetre from the last calculation
    int16_t hollowStart = 0;   // where the bore of a hollow rod begins, 0 for none
};

// The empty tables of start-up: guides, stress curve and profile 0..1, stress 0..rodLength.
void createStartupTables(RodDesign& design);

// Resizes the guide and stress tables for a new length: both get the larger of
// the two lengths as bound, entries up to the smaller are kept, the rest is 0.
void changeRodLength(RodDesign& design, int16_t newLength);

}  // namespace kalmor
