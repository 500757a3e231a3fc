#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/design/RodDesign.h"

namespace kalmor::bench {

// One planing-form station of a computed rod.
struct Station {
    long double positionCm;  // a whole centimetre, or where a step in inches falls
    long double diameterCm;  // across the flats
    int16_t stress;          // kg/cm2
};

// The distance between stations: a whole number of centimetres or of inches.
enum class StepUnit { cm, in };
struct StationStep {
    int every = 5;
    StepUnit unit = StepUnit::cm;
};

// The stations every step centimetres from the tip, and the butt.
std::vector<Station> stationsOf(const RodDesign& design, int step);
// The same every step of either unit: between two centimetres the diameter is
// read on the straight line as diameterAt reads it, the stress on the straight
// line too, rounded to a whole kg/cm2 (halves to even); then the butt.
std::vector<Station> stationsOf(const RodDesign& design, StationStep step);

// The positions (cm from the tip) every step centimetres, or every step
// inches, from the tip up to a length.
std::vector<long double> positionsEveryCm(int step, int lengthCm);
std::vector<long double> positionsEveryInch(int stepInches, int lengthCm);

// The diameter of a computed rod at a position in centimetres from the tip:
// the profile's own value at a whole centimetre, the straight line between the
// two centimetres around any other position; none off the rod.
std::optional<long double> diameterAt(const RodDesign& design, long double positionCm);

}  // namespace kalmor::bench
