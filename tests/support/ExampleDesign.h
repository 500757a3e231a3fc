#pragma once
#include <cstdint>
#include <map>

#include "core/design/RodDesign.h"

namespace kalmor::test {

// The points of the Garrison preset on a rod of the given length, as the preset
// table gives them (the butt point 646 at the length).
inline std::map<int, int16_t> garrisonPoints(int length) {
    std::map<int, int16_t> points{{0, 861}, {14, 861}, {25, 830}, {50, 790}, {75, 746}};
    for (const auto& [p, v] : std::map<int, int16_t>{{100, 720}, {125, 696}, {150, 674}, {175, 659}})
        if (p < length) points[p] = v;
    points[length] = 646;
    return points;
}

// The example rod "Essai" with the given length, guides and minimum wall; the
// Garrison points, a profile of 1.5 mm at the tip growing 0.015 mm a
// centimetre and a stress of 700 on every centimetre, as a calculation leaves.
// At 210 cm with the guides .4 at 0, .2 at 12 and .25 at 26 it is the design of
// tests/fixtures/ESSAI.KLR.
// Where its numbers come from: the texts expected of it are golden files in
// tests/fixtures, whose layout is the program's own; every number in them
// follows by hand from the values set here (the diameter 1.5 + 0.015 p mm, its
// half as the radius, rounded as the pictures show them: 1.575 gives 1.58).
inline RodDesign exampleDesign(int16_t length, const std::map<int, float>& guides, float minWall) {
    RodDesign d;
    d.rodName = "Essai";
    d.rodLength = length;
    d.lineLength = 900;
    d.lineWeight = 0.085f;
    d.ferruleWeight = 5;
    d.ferrulePosition = 105;
    d.caneDensity = 1.15f;
    d.varnishWeight = 0.08f;
    d.minDiameter = 1.6f;
    d.impactFactor = 4;
    d.minWall = minWall;
    d.maxWall = 1.6f;
    d.swellLength = 10;
    d.handleLength = 18;
    d.reelSeatLength = 10;
    d.swellMode = "mini";
    recreateTable(d.guideLoads, length);
    recreateTable(d.stressCurve, length);
    recreateTable(d.taperProfile, length);
    recreateTable(d.stressPerCm, length);
    for (const auto& [p, w] : guides) d.guideLoads[p] = w;
    for (const auto& [p, v] : garrisonPoints(length)) d.stressCurve[p] = v;
    for (int p = 0; p <= length; ++p) {
        d.taperProfile[p] = static_cast<float>(0.15 + p * 0.0015);
        d.stressPerCm[p] = 700;
    }
    return d;
}

}  // namespace kalmor::test
