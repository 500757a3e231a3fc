#pragma once

namespace kalmor {

// Where a line's weight falls against the AFTM table: within it (its nearest
// class), lighter than class 1 or heavier than class 12 allow (their
// tolerances, 54 and 392 grains), or no weight at all.
enum class ClassRange { none, within, below, above };

// The fly line a rod carries, as line makers rate it: the weight of the first
// 30 ft (914.4 cm) of the line in grains, and the nearest class of the AFTM
// table (#1 at 60 grains ... #12 at 380 grains) when it lies within the table.
struct LineClass {
    long double grains = 0;  // weight of the first 30 ft
    int number = 0;          // 1..12, 0 outside the table or without weight
    ClassRange range = ClassRange::none;
};

// "en deçà de la classe 1" or "au-delà de la classe 12" (UTF-8) for a line
// outside the table; empty otherwise.
const char* outsideClassesText(ClassRange range);

// The class of a line of lineWeight grams per centimetre.
LineClass lineClassOf(float lineWeight);

// The line weight in grams per centimetre of a line whose 30 ft weigh so many
// grains (as a stored float); the classes' centres are in core/numbers/AftmClasses.h.
float lineWeightOfGrains(long double grains);

}  // namespace kalmor
