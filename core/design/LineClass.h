#pragma once

namespace kalmor {

// The fly line a rod carries, as line makers rate it: the weight of the first
// 30 ft (914.4 cm) of the line in grains, and the nearest class of the AFTM
// table (#1 at 60 grains ... #12 at 380 grains).
struct LineClass {
    long double grains = 0;  // weight of the first 30 ft
    int number = 0;          // 1..12, 0 for a line without weight
};

// The class of a line of lineWeight grams per centimetre.
LineClass lineClassOf(float lineWeight);

}  // namespace kalmor
