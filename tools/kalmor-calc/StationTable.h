#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "core/design/RodDesign.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// One planing-form station of a computed rod.
struct Station {
    int positionCm;
    float diameterCm;  // across the flats
    int16_t stress;    // kg/cm2
};

// The stations every step centimetres from the tip, and the butt.
std::vector<Station> stationsOf(const RodDesign& design, int step);

// The stations as an aligned table, CSV, or JSON (which also carries the whole
// tables at every centimetre, floats written so that they read back the same).
void writeStations(std::ostream& out, const RodDesign& design, const std::vector<Station>& stations,
                   Units units, Format format);

// The points of the stress curve, "position kg/cm2" lines (or CSV/JSON rows).
void writeStressPoints(std::ostream& out, const RodDesign& design, Format format);

}  // namespace kalmor::calc
