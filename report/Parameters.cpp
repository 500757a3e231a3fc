#include "report/Parameters.h"

#include <cstdio>

#include "core/design/LineClass.h"
#include "core/numbers/DecimalText.h"

namespace kalmor::report {
namespace {

std::string centimetres(int value) { return std::to_string(value) + " cm"; }

std::string lineText(const RodDesign& d) {
    return std::to_string(d.lineLength) + " cm à " + significantDigits(d.lineWeight, 7) + " g/cm";
}

std::string lineClassText(const RodDesign& d) {
    const LineClass line = lineClassOf(d.lineWeight);
    if (line.range == ClassRange::none) return "soie sans poids";
    if (line.range != ClassRange::within) return fixedDecimals(line.grains, 0) + " grains, " + outsideClassesText(line.range);
    return fixedDecimals(line.grains, 0) + " grains, classe AFTM #" + std::to_string(line.number);
}

std::string wallsText(const RodDesign& d) {
    if (d.minWall == 0) return "pleine";
    return significantDigits(d.minWall, 7) + " à " + significantDigits(d.maxWall, 7) + " mm, creuse dès " + centimetres(d.hollowStart);
}

std::string ferruleText(const RodDesign& d) {
    if (d.ferruleWeight == 0) return "aucune";
    return significantDigits(d.ferruleWeight, 7) + " g à " + centimetres(d.ferrulePosition);
}

std::string swellText(const RodDesign& d) {
    if (d.swellLength == 0) return "aucun";
    return centimetres(d.swellLength) + ", " + (d.swellMode == "maxi" ? "maxi" : "mini");
}

}  // namespace

std::vector<Parameter> parametersOf(const RodDesign& d) {
    return {
        {"Longueur", centimetres(d.rodLength) + " (" + feetAndInches(d.rodLength) + ")"},
        {"Soie portée", lineText(d)},
        {"Soie, 30 premiers pieds", lineClassText(d)},
        {"Facteur d'impact", significantDigits(d.impactFactor, 7)},
        {"Densité du bambou", significantDigits(d.caneDensity, 7) + " g/cm³"},
        {"Vernis et colle", significantDigits(d.varnishWeight, 7) + " g/cm²"},
        {"Diamètre mini", significantDigits(d.minDiameter, 7) + " mm"},
        {"Parois", wallsText(d)},
        {"Virole", ferruleText(d)},
        {"Swell", swellText(d)},
        {"Poignée", centimetres(d.handleLength)},
        {"Porte-moulinet", centimetres(d.reelSeatLength)},
    };
}

}  // namespace kalmor::report
