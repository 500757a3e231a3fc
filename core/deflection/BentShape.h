#pragma once
#include <array>
#include <vector>

namespace kalmor::deflection {

// A point of the bent rod: x from the clamp towards the tip, y downwards from
// the clamp (cm), and the slope in degrees below the horizontal.
struct ShapePoint {
    double position = 0;  // cm from the tip along the rod
    double x = 0;
    double y = 0;
    double angle = 0;
};

// The rod bent under one tip load (g).
struct BentShape {
    double load = 0;
    double tipDrop = 0;   // cm below the clamp
    double tipReach = 0;  // cm out from the clamp
    double tipAngle = 0;  // degrees below the horizontal
    double maxStress = 0;    // kg/cm2, the highest at the whole centimetres and the clamp
    double maxStressAt = 0;  // cm from the tip
    // The share of the whole change of slope that happens in the tip third, the
    // middle third and the butt third of the free length (fractions of 1).
    std::array<double, 3> bendShares{};
    // At every whole centimetre from the tip to the clamp, and at the clamp.
    std::vector<ShapePoint> shape;
    double step = 0;  // cm, the longest integration step of the solution
};

}  // namespace kalmor::deflection
