#include "tools/kalmor-calc/FerruleNotice.h"

#include <exception>

#include "bench/DesignFiles.h"
#include "core/calc/DesignConversion.h"
#include "core/calc/LoadModel.h"
#include "core/numbers/DecimalText.h"
#include "output/ShownText.h"

namespace kalmor::calc {
namespace {

// Grams as a rod maker reads them: two decimals at most, none when whole.
std::string grams(float weight) {
    std::string text = fixedDecimals(weight, 2);
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) text.pop_back();
    return text + " g";
}

}  // namespace

void noteFerrulesAtTheTip(const Options& options, FileSystem& files, std::ostream& err) {
    for (const std::string& path : options.designPaths) {
        RodDesign design;
        try {
            design = bench::readDesignFile(files, path);
            if (isSubcommand(options, "convert")) design = convertedDesign(design, options.changes);
            if (!ferruleReplacesCastLine(design)) continue;
            err << "kalmor-calc : " << output::withControlsEscaped(path) << " : virole à 0 cm : le poids de la virole ("
                << grams(design.ferruleWeight) << ") remplace celui de la soie (" << grams(castLineWeight(design))
                << ") à la pointe, comme dans le calcul d'origine\n";
        } catch (const std::exception&) {
            // The command itself reports what is wrong with the file.
        }
    }
}

}  // namespace kalmor::calc
