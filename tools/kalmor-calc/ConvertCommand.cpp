// convert: the design carried to another length, line or ferrule position
// with its stress curve (or the curve of a measured profile), its taper
// printed as taper prints it, and the new design written whole to --write.
// --write naming the design itself is refused without --force. A conversion
// that changes nothing writes the design's own bytes.
#include <iostream>
#include <limits>
#include <ostream>

#include "bench/Calculations.h"
#include "bench/DesignFiles.h"
#include "bench/MeasuredProfile.h"
#include "core/design/LineClass.h"
#include "core/fileformats/DesignFileFormat.h"
#include "core/numbers/DecimalText.h"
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
    if (!options.typedLine.empty())
        std::cerr << "kalmor-calc : soie " << options.typedLine << " : "
                  << fixedDecimals(lineClassOf(converted.lineWeight).grains, 1) << " grains sur les 30 premiers pieds, "
                  << significantDigits(converted.lineWeight, 6) << " g/cm\n";
    writeStations(out, converted, bench::stationsOf(converted, options.step), options.units, options.format);

    const std::string convertedText = writeDesignText(converted);
    bench::saveFile(files, options.writePath, convertedText == designText ? bytes : convertedText);
}

void checkConvert(const Options& options) {
    if (options.writePath.empty()) throw UsageError("convert demande --write");
    if (!options.typedLine.empty() && options.lineWeightTyped)
        throw UsageError("--line et --line-weight donnent tous deux la soie");
}

}  // namespace

extern const Subcommand convertCommand{
    "convert",
    "convert FICHIER.klr --write NOUVEAU.klr [--length LONGUEUR] [--line-weight G/CM | --line #N|Nwt|Ngr]\n"
    "                      [--line-length LONGUEUR] [--ferrule-position LONGUEUR] [--keep-positions] [--name NOM]\n"
    "                      [--profile PROFIL.csv] [--force] [--step N|Ncm|Nin] [--units mm|in|both]\n"
    "                      [--format text|csv|json]\n",
    "convert porte la canne à une autre longueur ou une autre soie avec sa courbe de\n"
    "        contraintes, en calcule le profil et l'enregistre dans NOUVEAU.klr ; une longueur\n"
    "        se donne en cm (229, 229cm) ou en pieds et pouces (7ft6in, 7'6\"), la soie en\n"
    "        classe (#5, 5wt : le milieu de la classe) ou en grains sur 30 pieds (140gr) ;\n",
    {writeOption,
     {"--length", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.changes.rodLength = lengthInCentimetres(value, option, 1, maxRodLength);
      }},
     {"--line-weight", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.changes.lineWeight = lineWeight(value, option);
          o.lineWeightTyped = true;
      }},
     {"--line", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          const TypedLine line = lineOfClassOrGrains(value, option);
          o.changes.lineWeight = line.weight;
          o.typedLine = value;
      }},
     {"--name", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) { o.changes.rodName = rodNameOption(value, option); }},
     {"--line-length", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.changes.lineLength = lengthInCentimetres(value, option, 0, std::numeric_limits<int16_t>::max());
      }},
     {"--ferrule-position", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) {
          o.changes.ferrulePosition = lengthInCentimetres(value, option, 0, maxRodLength);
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
