// convert: the design carried to another length, line or ferrule position
// with its stress curve (or the curve of a measured profile), its taper
// printed as taper prints it, and the new design written whole to --write.
// --write naming the design itself is refused without --force. A conversion
// that changes nothing writes the design's own bytes.
#include <limits>
#include <ostream>

#include "bench/Calculations.h"
#include "bench/DesignFiles.h"
#include "bench/MeasuredProfile.h"
#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "tools/kalmor-calc/OptionValues.h"
#include "tools/kalmor-calc/SharedOptions.h"
#include "tools/kalmor-calc/StationTable.h"

namespace kalmor::calc {
namespace {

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

void checkConvert(const Options& options) {
    if (options.writePath.empty()) throw UsageError("convert demande --write");
}

int16_t centimetres(const std::string& value, const std::string& option, int highest) {
    return static_cast<int16_t>(wholeNumberBetween(value, option, 0, highest, " cm"));
}

}  // namespace

extern const Subcommand convertCommand{
    "convert",
    "convert FICHIER.klr --write NOUVEAU.klr [--length CM] [--line-weight G/CM]\n"
    "                      [--line-length CM] [--ferrule-position CM] [--keep-positions]\n"
    "                      [--profile PROFIL.csv] [--force] [--step N|Ncm|Nin] [--units mm|in|both]\n"
    "                      [--format text|csv|json]\n",
    "convert porte la canne à une autre longueur ou une autre soie avec sa courbe de\n"
    "        contraintes, en calcule le profil et l'enregistre dans NOUVEAU.klr ;\n",
    {writeOption,
     {"--length", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.changes.rodLength = static_cast<int16_t>(wholeNumberBetween(value, option, 1, maxRodLength, " cm"));
      }},
     {"--line-weight", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) { o.changes.lineWeight = lineWeight(value, option); }},
     {"--line-length", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.changes.lineLength = centimetres(value, option, std::numeric_limits<int16_t>::max());
      }},
     {"--ferrule-position", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.changes.ferrulePosition = centimetres(value, option, maxRodLength);
      }},
     {"--keep-positions", nullptr, false, false,
      [](Options& o, const std::string&, const std::string&) { o.changes.keepPositions = true; }},
     profileOption,
     {"--force", nullptr, false, false, [](Options& o, const std::string&, const std::string&) { o.force = true; }},
     stepOption,
     unitsOption,
     formatOption},
    DesignCount::one,
    checkConvert,
    runConvert,
};

}  // namespace kalmor::calc
