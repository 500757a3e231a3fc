#include "core/design/LineClass.h"

#include <cmath>

#include "core/numbers/AftmClasses.h"
#include "core/numbers/Numbers.h"
#include "core/numbers/Units.h"

namespace kalmor {
namespace {

constexpr long double thirtyFeetInCm = 914.4L;
// The lightest class 1 and the heaviest class 12 the table's tolerances allow.
constexpr long double lightestClassOne = 54, heaviestClassTwelve = 392;

}  // namespace

LineClass lineClassOf(float lineWeight) {
    LineClass line;
    line.grains = static_cast<long double>(lineWeight) * thirtyFeetInCm / gramsPerGrain;
    if (!(line.grains > 0)) return line;
    if (line.grains < lightestClassOne || line.grains > heaviestClassTwelve) {
        line.range = line.grains < lightestClassOne ? ClassRange::below : ClassRange::above;
        return line;
    }
    line.range = ClassRange::within;
    for (int number = 1; number <= aftmClassCount; ++number)
        if (line.number == 0 ||
            std::fabs(line.grains - classCentreGrains(number)) < std::fabs(line.grains - classCentreGrains(line.number)))
            line.number = number;
    return line;
}

float lineWeightOfGrains(long double grains) { return storeFloat(grains * gramsPerGrain / thirtyFeetInCm); }

const char* outsideClassesText(ClassRange range) {
    switch (range) {
        case ClassRange::below: return "en deçà de la classe 1";
        case ClassRange::above: return "au-delà de la classe 12";
        case ClassRange::none:
        case ClassRange::within: break;
    }
    return "";
}

}  // namespace kalmor
