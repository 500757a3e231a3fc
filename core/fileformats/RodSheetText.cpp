#include "core/fileformats/RodSheetText.h"

#include "core/Version.h"
#include "core/fileformats/DiameterEntry.h"
#include "core/fileformats/NonZeroPositions.h"
#include "core/fileformats/PrinterBlock.h"
#include "platform/Cp850.h"
#include "core/numbers/Formats.h"
#include "core/errors/ProgramError.h"

namespace kalmor {
namespace {

const std::string lineEnd = "\r\n";

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Two items on one line, the second at the next print zone.
std::string zoned(const char* left, const std::string& leftRest, const char* right, const std::string& rightRest) {
    std::string line = cp850(left) + leftRest;
    nextZone(line);
    return line + cp850(right) + rightRest;
}

// The label above each guide: At for the first, S1, S2... for the middle ones,
// Ad for the last (Ad alone when there is no guide).
std::string guideLabel(std::size_t index, std::size_t count) {
    if (index + 1 >= count) return "Ad";
    if (index == 0) return "At  ";
    return "S" + padded(std::to_string(index), 3);
}

std::string guideBlock(const RodDesign& d) {
    PrinterBlockLine labels{"        ", {}}, weights{"Poids :", {}}, positions{"Pos.  :", {}};
    const std::vector<int> guides = nonZeroPositions(d.guideLoads, d.rodLength);
    for (std::size_t i = 0; i < guides.size(); ++i) {
        const int p = guides[i];
        labels.items.push_back(guideLabel(i, guides.size()));
        weights.items.push_back(padded(formatFreeText(d.guideLoads[p]), 4));
        positions.items.push_back(padded(formatFreeText(static_cast<int16_t>(p)), 4));
    }
    if (guides.empty()) labels.items.push_back(guideLabel(0, 0));
    return printerBlock({labels, weights, positions});
}

std::string stressBlock(const RodDesign& d) {
    PrinterBlockLine values{"V :", {}}, positions{"P :", {}};
    for (const int p : nonZeroPositions(d.stressCurve, d.rodLength)) {
        values.items.push_back(padded(formatFreeText(d.stressCurve[p]), 5));
        positions.items.push_back(padded(formatFreeText(static_cast<int16_t>(p)), 5));
    }
    return printerBlock({values, positions});
}

}  // namespace

void checkSheetPrintable(const RodDesign& d) {
    using namespace program_error_code;
    const int length = d.rodLength;
    if (length == 0) raiseProgramError(noRodLength);
    if (tableUpperBound(d.stressPerCm) != length) raiseProgramError(stressLengthDiffers);
    if (tableUpperBound(d.taperProfile) != length) raiseProgramError(profileLengthDiffers);
    if (d.stressPerCm[length] == 0) raiseProgramError(noButtStress);
    if (d.taperProfile[0] == 0) raiseProgramError(noTipDiameter);
    if (d.taperProfile[length] == 0) raiseProgramError(noButtDiameter);
    if (d.stressPerCm[0] == 0) raiseProgramError(noTipStress);
}

std::string rodSheetText(const RodDesign& d) {
    const int length = d.rodLength;
    std::string out;
    auto line = [&](const std::string& text) { out += text + lineEnd; };

    line("KALMOR V " + std::string(kalmorVersion));
    line("");
    line(d.rodName);
    line("");
    line(cp850("Longueur de la canne :") + formatFree(d.rodLength) + "cm");
    line(zoned("Longueur de la soie  :", formatFree(d.lineLength) + "cm", "Poids de la soie      :",
               formatFree(d.lineWeight) + "g/cm"));
    line(zoned("Poids de la virole   :", formatFree(d.ferruleWeight) + "g    ", "Position de la virole :",
               formatFree(d.ferrulePosition) + "cm"));
    line(zoned("Densité du bambou    :", formatFree(d.caneDensity) + "g/cm3", "Autres poids          :",
               formatFree(d.varnishWeight) + "g/cm2"));
    line(zoned("Diamètre mini        :", formatFree(d.minDiameter) + "mm   ", "Facteur d'impact      :",
               formatFree(d.impactFactor)));
    if (d.minWall > 0)
        line(zoned("Epaisseur mini       :", formatFree(d.minWall) + "mm      ", "Epaisseur maxi        :",
                   formatFree(d.maxWall) + "mm "));
    line(zoned("Longueur du SWELL    :", formatFree(d.swellLength) + "cm     ", "Long. de la poignée   :",
               formatFree(d.handleLength) + "cm"));
    line(zoned("Long. porte moulinet :", formatFree(d.reelSeatLength) + "cm    ", "SWELL mini ou maxi    :",
               d.swellMode));
    line("");
    line("Poids (en g) et positions (en cm par rapport au scion) des anneaux :");
    out += guideBlock(d);
    line("");
    line("Valeurs (en Kg/cm2) et Positions des points de la courbe de contrainte :");
    out += stressBlock(d);
    line("");
    line(cp850("Diamètre de la canne et rayon (en mm) tous les 5 cm :"));
    line("");
    line(cp850("      Position  Diamètre  Rayon             Position  Diamètre  Rayon"));
    line("");
    for (int p = 0; p <= length; p += 10) {
        std::string row = "          " + diameterEntry(d, p);
        if (p + 5 <= length) row += "                 " + diameterEntry(d, p + 5);
        line(row);
    }
    line("");
    line("\x1b\x0c");
    return out;
}

}  // namespace kalmor
