#include "tools/kalmor-calc/report/Parameters.h"

#include <cstdio>

#include "core/design/LineClass.h"
#include "core/numbers/Units.h"

namespace kalmor::calc::report {
namespace {

std::string centimetres(int value) { return std::to_string(value) + " cm"; }

std::string lineText(const RodDesign& d) {
    return std::to_string(d.lineLength) + " cm à " + plainNumber(d.lineWeight) + " g/cm";
}

std::string lineClassText(const RodDesign& d) {
    const LineClass line = lineClassOf(d.lineWeight);
    if (line.number == 0) return "soie sans poids";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0Lf grains, classe AFTM #%d", line.grains, line.number);
    return buffer;
}

std::string wallsText(const RodDesign& d) {
    if (d.minWall == 0) return "pleine";
    return plainNumber(d.minWall) + " à " + plainNumber(d.maxWall) + " mm, creuse dès " + centimetres(d.hollowStart);
}

std::string ferruleText(const RodDesign& d) {
    if (d.ferruleWeight == 0) return "aucune";
    return plainNumber(d.ferruleWeight) + " g à " + centimetres(d.ferrulePosition);
}

std::string swellText(const RodDesign& d) {
    if (d.swellLength == 0) return "aucun";
    return centimetres(d.swellLength) + ", " + (d.swellMode == "maxi" ? "maxi" : "mini");
}

}  // namespace

std::string plainNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string feetAndInches(int centimetres) {
    const double inches = inchesOf(static_cast<double>(centimetres));
    int feet = static_cast<int>(inches / 12);
    double rest = inches - feet * 12;
    if (rest >= 11.95) {  // 11.97 in shows as the next foot, not as 12.0 in
        ++feet;
        rest = 0;
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d ft %.1f in", feet, rest);
    return buffer;
}

std::vector<Parameter> parametersOf(const RodDesign& d) {
    return {
        {"Longueur", centimetres(d.rodLength) + " (" + feetAndInches(d.rodLength) + ")"},
        {"Soie portée", lineText(d)},
        {"Soie, 30 premiers pieds", lineClassText(d)},
        {"Facteur d'impact", plainNumber(d.impactFactor)},
        {"Densité du bambou", plainNumber(d.caneDensity) + " g/cm³"},
        {"Vernis et colle", plainNumber(d.varnishWeight) + " g/cm²"},
        {"Diamètre mini", plainNumber(d.minDiameter) + " mm"},
        {"Parois", wallsText(d)},
        {"Virole", ferruleText(d)},
        {"Swell", swellText(d)},
        {"Poignée", centimetres(d.handleLength)},
        {"Porte-moulinet", centimetres(d.reelSeatLength)},
    };
}

}  // namespace kalmor::calc::report
