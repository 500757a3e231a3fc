#include "tools/kalmor-calc/SummaryCommand.h"

#include <vector>

#include "bench/BenchError.h"
#include "bench/SummaryRows.h"
#include "tools/kalmor-calc/SummaryOutput.h"

namespace kalmor::calc {

void runSummary(const Options& options, FileSystem& files, std::ostream& out) {
    std::vector<bench::SummaryEntry> entries;
    if (!options.sortColumn.empty()) bench::checkSummaryColumn(options.sortColumn);
    std::size_t failures = 0;
    for (const std::string& path : options.designPaths) {
        entries.push_back(bench::summarise(files, path));
        failures += !entries.back().failure.empty();
    }
    if (!options.sortColumn.empty()) bench::sortSummary(entries, options.sortColumn);
    writeSummary(out, entries, options.units, options.format);
    if (failures != 0)
        throw bench::UnusableInput("fichiers sans résumé : " + std::to_string(failures) + " sur " +
                                   std::to_string(entries.size()));
}

}  // namespace kalmor::calc
