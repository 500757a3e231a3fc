#include "bench/match/MatchRefused.h"

#include "core/design/StressPoints.h"

namespace kalmor::bench {
namespace {

std::string outOfRangeText(int position, long double stress) {
    const std::string point = "la contrainte du point à " + std::to_string(position) + " cm ";
    if (stress < lowestPointStress)
        return point + "tomberait sous " + std::to_string(lowestPointStress) + " kg/cm2, la plus petite d'une courbe";
    return point + "dépasserait " + std::to_string(highestPointStress) + " kg/cm2, la plus grande d'une courbe";
}

}  // namespace

StressOutOfRange::StressOutOfRange(int position, long double stress)
    : MatchRefused(MatchFailure::stressOutOfRange, outOfRangeText(position, stress)) {}

}  // namespace kalmor::bench
