#pragma once
#include <ostream>
#include <string>

#include "bench/match/DesignMatch.h"
#include "output/Json.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// What a match found, before the new taper: the family and its coefficients,
// the iterations, where the rod was held, and each target beside the measure
// reached with their difference.
void writeMatch(std::ostream& out, const std::string& basePath, const bench::MatchResult& result,
                const DeflectionSettings& held, double freeLength);

// The same as a JSON object: family, coefficients, spread (null where the
// targets leave a coefficient free), iterations, end, clampCm, modulusKgCm2,
// and the targets, each with its measure (hangDropCm, ern, actionAngleDeg,
// tipBendShare, middleBendShare), loadG for a drop, target, achieved and
// relativeDifference.
output::Json matchJson(const bench::MatchResult& result, const DeflectionSettings& held, double freeLength);

}  // namespace kalmor::calc
