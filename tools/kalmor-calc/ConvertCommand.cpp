#include "tools/kalmor-calc/ConvertCommand.h"

#include "bench/Calculations.h"
#include "bench/DesignFiles.h"
#include "bench/MeasuredProfile.h"
#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "tools/kalmor-calc/StationTable.h"

namespace kalmor::calc {

void runConvert(const Options& options, FileSystem& files, std::ostream& out) {
    if (!options.force && files.sameFile(cp850(options.designPath), cp850(options.writePath)))
        throw UsageError("--write nomme le fichier de la canne elle-même (--force pour le remplacer)");
    const std::string bytes = bench::readInputFile(files, options.designPath);
    RodDesign design = bench::designFromText(bytes);
    const std::string designText = writeDesignText(design);
    CalculationTables work;
    if (!options.profilePath.empty()) bench::takeStressOfProfile(design, bench::readInputFile(files, options.profilePath), work);

    const RodDesign converted = bench::convertedAndComputed(design, options.changes, work);
    writeStations(out, converted, bench::stationsOf(converted, options.step), options.units, options.format);

    const std::string convertedText = writeDesignText(converted);
    bench::saveFile(files, options.writePath, convertedText == designText ? bytes : convertedText);
}

}  // namespace kalmor::calc
