#include "tools/kalmor-calc/FiguresText.h"

#include "core/design/FerruleSize.h"
#include "core/numbers/Units.h"
#include "tools/kalmor-calc/OutputText.h"

namespace kalmor::calc {

void writeFiguresText(std::ostream& out, const DesignFigures& figures) {
    out << "Poids du blank : " << fixed(figures.blankWeight, 2) << " g (" << fixed(figures.blankWeightOunces, 2)
        << " oz), anneaux et virole compris\n";
    if (const auto& ferrule = figures.ferrule)
        out << "Virole à " << ferrule->position << " cm : " << fixed(ferrule->diameter * 10.0L, 2) << " mm ("
            << fixed(ferrule->diameter / centimetresPerInch, 4) << " in) sur plats, à commander en "
            << ferruleSizeText(ferrule->sixtyFourths) << " in\n";
    else
        out << "Virole : aucune\n";
    out << "Soie : " << fixed(figures.lineGrains, 1) << " grains sur les 30 premiers pieds, ";
    if (figures.lineClass) out << "classe AFTM " << *figures.lineClass << "\n";
    else out << "sans classe AFTM\n";
}

void writeFiguresJson(std::ostream& out, const DesignFigures& figures) {
    out << "  \"blank_weight_g\": " << fixed(figures.blankWeight, 4) << ",\n";
    out << "  \"blank_weight_oz\": " << fixed(figures.blankWeightOunces, 4) << ",\n";
    out << "  \"ferrule\": ";
    if (const auto& ferrule = figures.ferrule)
        out << "{\"position_cm\": " << ferrule->position << ", \"diameter_mm\": " << fixed(ferrule->diameter * 10.0L, 2)
            << ", \"diameter_in\": " << fixed(ferrule->diameter / centimetresPerInch, 4)
            << ", \"size_64ths\": " << ferrule->sixtyFourths << ", \"size_in\": \""
            << ferruleSizeText(ferrule->sixtyFourths) << "\"},\n";
    else
        out << "null,\n";
    out << "  \"line_30ft_grains\": " << fixed(figures.lineGrains, 1) << ",\n";
    out << "  \"line_class\": " << (figures.lineClass ? std::to_string(*figures.lineClass) : "null") << ",\n";
}

}  // namespace kalmor::calc
