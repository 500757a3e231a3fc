// summary: one line per design named, its taper computed, with its length,
// line class, weight, tip and butt diameters, ferrule, and the load that drops
// its tip a third with the share of the bend in each third. A design that cannot
// be read or computed is one line saying why; the others still come, and a
// SomeFilesFailed counting the failures is thrown once all are written.
#include <iostream>
#include <ostream>
#include <vector>

#include "bench/SummaryRows.h"
#include "tools/kalmor-calc/ErrorReport.h"
#include "tools/kalmor-calc/SharedOptions.h"
#include "tools/kalmor-calc/SummaryOutput.h"

namespace kalmor::calc {
namespace {

void runSummary(const Options& options, FileSystem& files, std::ostream& out) {
    std::vector<bench::SummaryEntry> entries;
    if (!options.sortColumn.empty()) bench::checkSummaryColumn(options.sortColumn);
    std::size_t failures = 0;
    for (const std::string& path : options.designPaths) {
        entries.push_back(bench::summarise(files, path));
        if (entries.back().failure.empty()) continue;
        // Each file without a summary is named on the error stream as by every command.
        ++failures;
        reportFailure(entries.back().error, std::cerr);
    }
    if (!options.sortColumn.empty()) bench::sortSummary(entries, options.sortColumn);
    writeSummary(out, entries, options.units, options.format);
    if (failures != 0)
        throw SomeFilesFailed("fichiers sans résumé : " + std::to_string(failures) + " sur " +
                              std::to_string(entries.size()));
}

}  // namespace

extern const Subcommand summaryCommand{
    "summary",
    "summary FICHIER.klr... [--units mm|in|both] [--format text|csv|json] [--sort COLONNE]\n",
    "summary une ligne par canne : longueur, classe de soie, poids, diamètres, virole.\n",
    {unitsOption,
     formatOption,
     {"--sort", nullptr, true, false, [](Options& o, const std::string& value, const std::string&) { o.sortColumn = value; }}},
    DesignCount::several,
    nullptr,
    runSummary,
};

}  // namespace kalmor::calc
