#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bench/match/MatchTargets.h"

namespace kalmor::calc {

// The options of the match command.
struct MatchOptions {
    std::vector<bench::MatchTarget> targets;  // --hang, --ern, --aa, in the order given
    std::string likePath;                     // --like: the reference design
    std::optional<int> shape;                 // the factor's coefficients, 1 to 3
};

}  // namespace kalmor::calc
