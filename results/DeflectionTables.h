#pragma once
#include "bench/DeflectionRequest.h"
#include "output/Table.h"

namespace kalmor::results {

// The bent shapes side by side, a row a centimetre from the tip: the position,
// then x and y (cm) and the angle (degrees) under each load, to four
// decimals. Each shape is named in its columns by its load, after its kind
// when the load was looked for: x_100g_cm, x_third_34.29g_cm.
output::Table bentShapesTable(const bench::DeflectionReport& report);

// A row a load: its kind (load, third, sdl, pr), its figures as the report's
// JSON gives them, and the modulus, clamp and own weight of the bending.
output::Table deflectionLoadsTable(const bench::DeflectionReport& report);

}  // namespace kalmor::results
