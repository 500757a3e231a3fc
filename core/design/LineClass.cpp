#include "core/design/LineClass.h"

#include <array>
#include <cmath>

#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

constexpr long double thirtyFeetInCm = 914.4L;
constexpr long double gramsPerGrain = 0.06479891L;

// The centre weights of the AFTM classes #1 to #12, grains for the first 30 ft.
constexpr std::array<long double, 12> aftmGrains{60, 80, 100, 120, 140, 160, 185, 210, 240, 280, 330, 380};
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
    for (std::size_t i = 0; i < aftmGrains.size(); ++i)
        if (line.number == 0 ||
            std::fabs(line.grains - aftmGrains[i]) < std::fabs(line.grains - aftmGrains[static_cast<std::size_t>(line.number - 1)]))
            line.number = static_cast<int>(i) + 1;
    return line;
}

long double classCentreGrains(int number) { return aftmGrains.at(static_cast<std::size_t>(number - 1)); }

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
