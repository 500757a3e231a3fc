#pragma once
#include <string>

#include "bench/BenchError.h"

namespace kalmor::bench {

// Why a match cannot give the design asked for.
enum class MatchFailure {
    outOfReach,          // no factor of the family reaches the targets
    stressOutOfRange,    // the factor would take a point out of the stresses a curve holds
    minimumOverTheTip,   // the minimum diameter holds the whole tip, which the curve no longer shapes
    noMeasure,           // the design has no such measure (it cannot be bent as the target asks)
    iterationLimit,      // no answer within the iterations allowed
    timeLimit,           // no answer within the time allowed
};

// A match refused, with the French message that says why (exit status 1).
class MatchRefused : public CalculationRefused {
public:
    MatchRefused(MatchFailure failure, const std::string& message) : CalculationRefused(message), failure_(failure) {}
    MatchFailure failure() const { return failure_; }

private:
    MatchFailure failure_;
};

// A factor that would take the point at `position` (cm) to `stress` (kg/cm2).
class StressOutOfRange : public MatchRefused {
public:
    StressOutOfRange(int position, long double stress);
};

}  // namespace kalmor::bench
