#pragma once
#include <string>
#include <vector>

#include "bench/ShownUnits.h"
#include "core/numbers/Units.h"

namespace kalmor::bench {

// A unit of the station tables with the decimals its lengths are printed to.
// The conversion is the one the taper table makes (centimetres x 10, or / 2.54),
// so that both print the same digits.
struct PrintedUnit {
    long double (*fromCentimetres)(long double);
    int decimals;
};

inline long double toCentimetres(long double cm) { return cm; }
inline long double toMillimetres(long double cm) { return cm * 10.0L; }
inline long double toInches(long double cm) { return inchesOf(cm); }
inline constexpr PrintedUnit millimetres{toMillimetres, 2};
inline constexpr PrintedUnit inches{toInches, 4};

// A unit a table shows, named as the tables' columns name it ("mm", "in").
struct NamedUnit {
    const char* name;
    PrintedUnit unit;
};

// The units shown for a choice of units, millimetres first.
std::vector<NamedUnit> shownUnitsOf(Units units);

// A length given in centimetres, in the unit and to its decimals ("1.60", "0.0630").
std::string printedLength(long double centimetres, PrintedUnit unit);

// The difference b - a of two lengths as they are printed: the printed values
// subtracted, so that it is exactly what one reads off the two tables ("0.00",
// "-0.05", "+0.12").
std::string printedDifference(long double aCentimetres, long double bCentimetres, PrintedUnit unit);

}  // namespace kalmor::bench
