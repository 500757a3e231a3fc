#pragma once
#include <vector>

namespace kalmor::deflection {

// A point of the rod's profile: the diameter across the flats (cm) at a
// position (cm from the tip). The profile joins its points by straight lines;
// two points at one position are a step, the first the diameter on the tip
// side, the second on the butt side.
struct ProfilePoint {
    double position = 0;
    double diameter = 0;
};

// The bore of a hollow-built rod: from `start` (cm from the tip) to the butt,
// with a wall growing linearly from minWall at the start to maxWall at the butt
// (cm). A start of 0 is a solid rod. Where the wall meets in the middle the rod
// is solid.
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

// The rod as a body: its profile, bore and materials, and its fittings.
struct RodBody {
    // From the tip (position 0) to the butt, positions never decreasing.
    std::vector<ProfilePoint> profile;
    Bore bore;
    double caneDensity = 0;    // g/cm3, 0 for a weightless rod
    double varnishWeight = 0;  // g/cm2 of the hexagon's surface
    std::vector<PointLoad> pointLoads;  // guides, ferrule, tip-top (g)

    double length() const { return profile.empty() ? 0 : profile.back().position; }
};

// Everything the bent shape depends on except the load at the tip. The rod is
// held horizontal and rigid at the clamp (cm from the tip), and only what lies
// between the tip and the clamp bends.
struct DeflectionInput {
    RodBody rod;
    double modulus = 0;  // of elasticity, kg/cm2
    double clamp = 0;
};

// The profile of diameters at 0, 1, 2 ... cm from the tip.
std::vector<ProfilePoint> wholeCentimetreProfile(const std::vector<double>& diameters);

}  // namespace kalmor::deflection
