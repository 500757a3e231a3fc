#pragma once
#include <cstdint>
#include <string>

#include "core/design/RodDesign.h"

namespace kalmor::test {

// The published worked example of the taper calculation: a 3 cm rod, 10 m of
// line at 0.01 g/cm, no guide, a weightless ferrule at 2 cm, a 0.1 mm minimum
// diameter, no bore, no swell and the stress 100 at both ends.
// Where its numbers come from: the tables published with it (below), to four
// significant figures; they are an independent check of the formulas.
inline RodDesign workedExampleDesign() {
    RodDesign design;
    design.rodName = "Exemple";
    design.rodLength = 3;
    design.lineWeight = 0.01f;
    design.lineLength = 1000;
    design.ferruleWeight = 0;
    design.ferrulePosition = 2;
    design.caneDensity = 1.15f;
    design.varnishWeight = 0.08f;
    design.minDiameter = 0.1f;
    design.impactFactor = 4;
    design.minWall = 0;
    design.maxWall = 1.6f;
    design.swellMode = "mini";
    recreateTable(design.guideLoads, 3);
    recreateTable(design.stressCurve, 3);
    design.stressCurve[0] = 100;
    design.stressCurve[3] = 100;
    return design;
}

// The same design as a design file.
inline const std::string workedExampleFile =
    "\"Exemple\"\r\n3\r\n1000\r\n.01\r\n0\r\n2\r\n1.15\r\n.08\r\n.1\r\n4\r\n0\r\n1.6\r\n0\r\n0\r\n0\r\n\"mini\"\r\n"
    "0,0\r\n0,100\r\n3,100\r\n0,0\r\n";

// The tables published with the worked example, at 0, 1, 2 and 3 cm, to four
// significant figures (the diameters in centimetres).
struct WorkedExampleTables {
    double pointLoads[4];
    double bendingMoments[4];
    double taperProfile[4];
    double segmentWeights[4];
    int16_t stressPerCm;  // the same at every centimetre
    int16_t hollowStart;
};

inline constexpr WorkedExampleTables publishedWorkedExample{
    {10.01, 0.01, 0.01, 0.01}, {0, 40.04, 80.21, 120.7}, {0.01, 0.1494, 0.1884, 0.2159}, {0, 0.02219, 0.06905, 0.09135},
    100, 1,
};

}  // namespace kalmor::test
