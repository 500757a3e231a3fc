#include "tools/kalmor-calc/FiguresText.h"

#include "core/design/FerruleSize.h"
#include "core/numbers/Units.h"
#include "core/numbers/DecimalText.h"

namespace kalmor::calc {

void writeFiguresText(std::ostream& out, const DesignFigures& figures) {
    out << "Poids du blank : " << fixedDecimals(figures.blankWeight, 2) << " g (" << fixedDecimals(figures.blankWeightOunces, 2)
        << " oz), anneaux et virole compris\n";
    if (const auto& ferrule = figures.ferrule)
        out << "Virole à " << ferrule->position << " cm : " << fixedDecimals(ferrule->diameter * 10.0L, 2) << " mm ("
            << fixedDecimals(ferrule->diameter / centimetresPerInch, 4) << " in) sur plats, à commander en "
            << ferruleSizeText(ferrule->sixtyFourths) << " in\n";
    else
        out << "Virole : aucune\n";
    out << "Soie : " << fixedDecimals(figures.lineGrains, 1) << " grains sur les 30 premiers pieds, ";
    if (figures.lineClass) out << "classe AFTM " << *figures.lineClass << "\n";
    else if (figures.lineClassRange != ClassRange::none) out << outsideClassesText(figures.lineClassRange) << "\n";
    else out << "sans classe AFTM\n";
}

}  // namespace kalmor::calc
