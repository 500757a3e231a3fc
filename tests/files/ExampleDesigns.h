#pragma once
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "core/design/RodDesign.h"

namespace kalmor::test {

inline std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KALMOR_FIXTURES) + "/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("no fixture " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Garrison points on a rod of the given length.
inline std::map<int, int16_t> garrisonPoints(int length) {
    std::map<int, int16_t> points{{0, 861}, {14, 861}, {25, 830}, {50, 790}, {75, 746}};
    for (const auto& [p, v] : std::map<int, int16_t>{{100, 720}, {125, 696}, {150, 674}, {175, 659}})
        if (p < length) points[p] = v;
    points[length] = 646;
    return points;
}

// The parameters of the example "Essai", with the given length, guides, stress
// points and minimum wall; a profile of 1.5 mm at the tip growing 0.015 mm a
// centimetre and a calculated stress on every centimetre, as a calculation leaves.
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
