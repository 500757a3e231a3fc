// convert: the design carried to another length, line or ferrule position
// with its stress curve (or the curve of a measured profile), its taper
// printed as taper prints it, and the new design written whole to --write.
// --write takes a new name, or with --force a regular file, never the design
// read (OutputChecks.h). A conversion that changes nothing writes the design's
// own bytes.
#include <iostream>
#include <limits>
#include <ostream>

#include "bench/Calculations.h"
#include "bench/DesignFiles.h"
#include "bench/MeasuredProfile.h"
#include "core/design/LineClass.h"
#include "core/fileformats/DesignFileFormat.h"
#include "core/numbers/DecimalText.h"
#include "tools/kalmor-calc/OptionValues.h"
#include "tools/kalmor-calc/SharedOptions.h"
#include "tools/kalmor-calc/StationsOutput.h"

namespace kalmor::calc {
namespace {

void runConvert(const Options& options, FileSystem& files, std::ostream& out) {
    const std::string bytes = bench::readInputFile(files, options.designPath);
    RodDesign design = bench::readDesignFile(files, options.designPath);
    const std::string designText = writeDesignText(design);
    CalculationTables work;
    if (!options.profilePath.empty()) bench::takeStressOfProfile(design, bench::readInputFile(files, options.profilePath), work);

    RodDesign converted = bench::convertedAndComputed(design, options.changes, work);
    if (options.hollow) converted = bench::hollowedAndComputed(converted, *options.hollow, options.keepStiffness, work);
    if (!options.typedLine.empty())
        std::cerr << "kalmor-calc : soie " << options.typedLine << " : "
                  << fixedDecimals(lineClassOf(converted.lineWeight).grains, 1) << " grains sur les 30 premiers pieds, "
                  << significantDigits(converted.lineWeight, 6) << " g/cm\n";
    writeStations(out, converted, bench::stationsOf(converted, options.step), options.units, options.format);

    const std::string convertedText = writeDesignText(converted);
    bench::saveFile(files, options.writePath, convertedText == designText ? bytes : convertedText, replacingOf(options));
}

void checkConvert(const Options& options) {
    if (options.writePath.empty()) throw UsageError("convert demande --write");
    if (!options.typedLine.empty() && options.lineWeightTyped)
        throw UsageError("--line et --line-weight donnent tous deux la soie");
    if (options.keepStiffness && !options.hollow) throw UsageError("--keep-stiffness demande --hollow MIN:MAX");
}

// MIN:MAX, the walls in millimetres: each above 0, the butt's at least the start's.
bench::HollowWalls hollowWalls(const std::string& text, const std::string& option) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) throw UsageError("valeur incorrecte pour " + option + " (MIN:MAX en mm) : " + text);
    const double minWall = decimalNumber(text.substr(0, colon), option);
    const double maxWall = decimalNumber(text.substr(colon + 1), option);
    if (!(minWall > 0) || !(maxWall >= minWall) || maxWall > 100)
        throw UsageError(option + " : parois positives, la seconde au moins égale à la première (mm) : " + text);
    return {static_cast<float>(minWall), static_cast<float>(maxWall)};
}

}  // namespace

extern const Subcommand convertCommand{
    "convert",
    "convert FICHIER.klr --write NOUVEAU.klr [--length LONGUEUR] [--line-weight G/CM | --line #N|Nwt|Ngr]\n"
    "                      [--line-length LONGUEUR] [--ferrule-position LONGUEUR] [--keep-positions] [--name NOM]\n"
    "                      [--profile PROFIL.csv] [--hollow MIN:MAX [--keep-stiffness]] [--force]\n"
    "                      [--step N|Ncm|Nin] [--units mm|in|both]\n"
    "                      [--format text|csv|json]\n",
    "convert porte la canne à une autre longueur ou une autre soie avec sa courbe de\n"
    "        contraintes, en calcule le profil et l'enregistre dans NOUVEAU.klr ; une longueur\n"
    "        se donne en cm (229, 229cm) ou en pieds et pouces (7ft6in, 7'6\"), la soie en\n"
    "        classe (#5, 5wt : le milieu de la classe) ou en grains sur 30 pieds (140gr) ;\n"
    "        --hollow l'évide (parois en mm), --keep-stiffness l'épaissit pour garder sa raideur ;\n",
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
     {"--hollow", nullptr, true, false,
      [](Options& o, const std::string& value, const std::string& option) { o.hollow = hollowWalls(value, option); }},
     {"--keep-stiffness", nullptr, false, false,
      [](Options& o, const std::string&, const std::string&) { o.keepStiffness = true; }},
     forceOption,
     stepOption,
     unitsOption,
     formatOption},
    DesignCount::one,
    checkConvert,
    runConvert,
};

}  // namespace kalmor::calc
