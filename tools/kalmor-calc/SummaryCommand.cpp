#include "tools/kalmor-calc/SummaryCommand.h"

#include <stdexcept>
#include <vector>

#include "core/calc/TaperComputation.h"
#include "core/errors/ErrorMessages.h"
#include "core/errors/ProgramError.h"
#include "platform/RuntimeError.h"
#include "tools/kalmor-calc/DesignFiles.h"
#include "tools/kalmor-calc/SummaryTable.h"

namespace kalmor::calc {
namespace {

SummaryEntry summarise(FileSystem& files, const std::string& path) {
    SummaryEntry entry;
    entry.file = path;
    try {
        entry.design = readDesignFile(files, path);
        ProgressListener quiet;
        computeTaper(entry.design, quiet);
        entry.figures = designFigures(entry.design);
        entry.action = designAction(entry.design);
    } catch (const ProgramError& error) {
        entry.failure = "Erreur PROGRAMME n° " + std::to_string(error.code()) + " : " + programErrorMessage(error.code());
    } catch (const RuntimeError& error) {
        entry.failure = "Erreur BASIC n° " + std::to_string(error.code()) + " : " + runtimeErrorMessage(error.code());
    }
    return entry;
}

}  // namespace

void runSummary(const Options& options, FileSystem& files, std::ostream& out) {
    std::vector<SummaryEntry> entries;
    if (!options.sortColumn.empty()) checkSummaryColumn(options.sortColumn);
    std::size_t failures = 0;
    for (const std::string& path : options.designPaths) {
        entries.push_back(summarise(files, path));
        failures += !entries.back().failure.empty();
    }
    if (!options.sortColumn.empty()) sortSummary(entries, options.sortColumn);
    writeSummary(out, entries, options.units, options.format);
    if (failures != 0)
        throw std::runtime_error("fichiers sans résumé : " + std::to_string(failures) + " sur " +
                                 std::to_string(entries.size()));
}

}  // namespace kalmor::calc
