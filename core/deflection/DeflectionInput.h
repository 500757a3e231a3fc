#pragma once
#include <vector>

namespace kalmor::deflection {

// The bore of a hollow-built rod: from `start` (cm from the tip) to the butt,
// with a wall growing linearly from minWall at the start to maxWall at the butt
// (cm). A start of 0 is a solid rod.
struct Bore {
    double start = 0;
    double minWall = 0;
    double maxWall = 0;
};

// A dead weight (g) hanging at a position (cm from the tip).
struct PointLoad {
    double position = 0;
    double grams = 0;
};

// Everything the bent shape depends on except the load at the tip. Positions
// are centimetres from the tip; the rod is held horizontal and rigid at the
// clamp, and only what lies between the tip and the clamp bends.
struct DeflectionInput {
    // Diameter across the flats (cm) at 0, 1, 2 ... cm from the tip, joined by
    // straight lines; the rod is diameters.size() - 1 cm long.
    std::vector<double> diameters;
    Bore bore;
    // The weight (g) of the centimetre that ends at each index (index 0 is not
    // used), spread evenly over that centimetre; empty for a weightless rod.
    std::vector<double> segmentWeights;
    std::vector<PointLoad> pointLoads;  // besides the tip load
    double modulus = 0;                 // of elasticity, kg/cm2
    double clamp = 0;
    // The bending stress is moment (g.cm) / (sectionConstant * d^3), in kg/cm2.
    double sectionConstant = 0;
};

}  // namespace kalmor::deflection
