#pragma once
#include "tools/kalmor-calc/Subcommand.h"

namespace kalmor::calc {

// The options several subcommands take, each parsed by this one code.
extern const OptionSpec stepOption;     // --step N: a station every N cm
extern const OptionSpec unitsOption;    // --units mm|in|both
extern const OptionSpec formatOption;   // --format text|csv|json
extern const OptionSpec profileOption;  // --profile PROFIL.csv: a measured profile
extern const OptionSpec writeOption;    // --write NOUVEAU.klr
extern const OptionSpec forceOption;    // --force: --write may replace a regular file
extern const OptionSpec scaleOption;    // --scale 1|2: the pixels of a picture
// How the rod is held and bent (deflect, measure).
extern const OptionSpec clampOption;         // --clamp CM
extern const OptionSpec modulusOption;       // --modulus KG/CM2
extern const OptionSpec modulusPsiOption;    // --modulus-psi PSI
extern const OptionSpec noSelfWeightOption;  // --no-self-weight

}  // namespace kalmor::calc
