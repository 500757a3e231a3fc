#include "tools/kalmor-calc/ConvertCommand.h"

#include "core/calc/DesignConversion.h"
#include "core/calc/TaperComputation.h"
#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "tools/kalmor-calc/DesignFiles.h"
#include "tools/kalmor-calc/StationTable.h"

namespace kalmor::calc {

void runConvert(const Options& options, FileSystem& files, std::ostream& out) {
    if (!options.force && files.sameFile(cp850(options.designPath), cp850(options.writePath)))
        throw UsageError("--write nomme le fichier de la canne elle-même (--force pour le remplacer)");
    const std::string bytes = readInputFile(files, options.designPath);
    RodDesign design = designFromText(bytes);
    const std::string designText = writeDesignText(design);
    CalculationTables work;
    if (!options.profilePath.empty()) takeStressOfProfile(design, readInputFile(files, options.profilePath), work);

    const int newLength = options.changes.rodLength.value_or(design.rodLength);
    const auto& ferrule = options.changes.ferrulePosition;
    if (ferrule && *ferrule > newLength)
        throw UsageError("--ferrule-position doit être entre 0 et " + std::to_string(newLength) + " cm");
    RodDesign converted = convertedDesign(design, options.changes);
    ProgressListener quiet;
    computeTaper(converted, quiet, work);
    writeStations(out, converted, stationsOf(converted, options.step), options.units, options.format);

    const std::string convertedText = writeDesignText(converted);
    saveFile(files, options.writePath, convertedText == designText ? bytes : convertedText);
}

}  // namespace kalmor::calc
