// compare: the profiles of several designs side by side.
#include <ostream>
#include <vector>

#include "bench/Calculations.h"
#include "bench/Comparison.h"
#include "tools/kalmor-calc/ComparisonOutput.h"
#include "tools/kalmor-calc/SharedOptions.h"

namespace kalmor::calc {
namespace {

void runCompare(const Options& options, FileSystem& files, std::ostream& out) {
    const std::vector<bench::NamedRod> rods = bench::computedRods(files, options.designPaths);
    const auto rows = options.step.unit == bench::StepUnit::in ? bench::comparisonRowsInInches(rods, options.step.every)
                                                               : bench::comparisonRows(rods, options.step.every);
    writeComparison(out, rods, rows, options.units, options.format);
}

}  // namespace

extern const Subcommand compareCommand{
    "compare",
    "compare A.klr B.klr [AUTRE.klr ...] [--step N|Ncm|Nin] [--units mm|in|both] [--format text|csv|json]\n",
    "compare met côte à côte les profils de plusieurs cannes, avec l'écart de chacune à la première ;\n",
    {stepOption, unitsOption, formatOption},
    DesignCount::atLeastTwo,
    nullptr,
    runCompare,
};

}  // namespace kalmor::calc
