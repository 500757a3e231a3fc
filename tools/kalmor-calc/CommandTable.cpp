#include "tools/kalmor-calc/CommandLine.h"

namespace kalmor::calc {

// Each subcommand is declared in its own file (TaperCommand.cpp ...). A new
// subcommand is its file and one line in this list, in the order of the usage.
#define KALMOR_CALC_SUBCOMMANDS(X) \
    X(taperCommand)                \
    X(stressCommand)               \
    X(compareCommand)              \
    X(reportCommand)               \
    X(plotCommand)                 \
    X(deflectCommand)              \
    X(measureCommand)              \
    X(convertCommand)              \
    X(matchCommand)                \
    X(summaryCommand)

#define KALMOR_CALC_DECLARE(subcommand) extern const Subcommand subcommand;
KALMOR_CALC_SUBCOMMANDS(KALMOR_CALC_DECLARE)

const std::vector<const Subcommand*>& subcommands() {
#define KALMOR_CALC_LIST(subcommand) &subcommand,
    static const std::vector<const Subcommand*> all{KALMOR_CALC_SUBCOMMANDS(KALMOR_CALC_LIST)};
    return all;
}

}  // namespace kalmor::calc
