#include "core/fileformats/ResultsText.h"

#include "core/Version.h"
#include "core/fileformats/DiameterEntry.h"
#include "core/fileformats/NonZeroPositions.h"
#include "core/design/DesignChecks.h"
#include "core/numbers/Formats.h"
#include "core/errors/ProgramError.h"

namespace kalmor {
namespace {

const std::string lineEnd = "\r\n";

std::string picture(const char* format, long double value) { return formatPicture(format, value); }

}  // namespace

void checkResultsWritable(const RodDesign& design) {
    checkStressCurveComplete(design);
    if (tableUpperBound(design.taperProfile) != design.rodLength)
        raiseProgramError(program_error_code::profileLengthDiffers);
}

std::string writeResultsText(const RodDesign& d) {
    const int length = d.rodLength;
    std::string out;
    auto line = [&](const std::string& text) { out += text + lineEnd; };

    line("  programme de calcul : V " + std::string(kalmorVersion));
    line("");
    line("      nom de la canne :  " + d.rodName);
    line("");
    line(" longueur de la canne : " + picture("###", length) + " cm");
    line("  longueur de la soie : " + picture("####", d.lineLength) + " cm" + "           poids de la soie : " +
         picture("#.###", d.lineWeight) + " g/cm");
    line("   poids de la virole : " + picture("##.##", d.ferruleWeight) + " g" + "      position de la virole : " +
         picture("###", d.ferrulePosition) + " cm");
    line("    densite du bambou : " + picture("#.##", d.caneDensity) + " g/cm3" + "         poids du vernis : " +
         picture("#.##", d.varnishWeight) + " g/cm2");
    line("        diametre mini : " + picture("#.#", d.minDiameter) + " mm" + "            facteur d'impact : " +
         picture("#", d.impactFactor));
    line("       epaisseur mini : " + picture("#.#", d.minWall) + " mm" + "              epaisseur maxi : " +
         picture("#.#", d.maxWall) + " mm");
    line("    longueur du swell : " + picture("##", d.swellLength) + " cm" + "       longueur de la poignee : " +
         picture("##", d.handleLength) + " cm");
    line(" longueur du moulinet : " + picture("##", d.reelSeatLength) + " cm" + "           swell mini ou maxi : " +
         d.swellMode);
    line("");
    line(" Poids (en g) et positions (en cm par rapport au scion) des anneaux ");
    line("");

    std::string numbers = "         ", positions = " pos. :  ", weights = "poids :  ";
    int guide = 0;
    for (const int p : nonZeroPositions(d.guideLoads, length)) {
        numbers += "A" + picture("##", ++guide) + "  ";
        positions += picture("###", p) + "  ";
        weights += picture("#.##", d.guideLoads[p]) + " ";
    }
    line(numbers);
    line(positions);
    line(weights);
    line("");

    line(" Valeurs (en Kg/cm2) et Positions des points de la courbe de contrainte ");
    line("");
    std::string pointPositions = " pos. :  ", pointValues = " val. :  ";
    for (const int p : nonZeroPositions(d.stressCurve, length)) {
        pointPositions += picture("###", p) + "  ";
        pointValues += picture("###", d.stressCurve[p]) + "  ";
    }
    line(pointPositions);
    line(pointValues);
    line("");

    line(" Diametre et rayon (en mm) de la canne tous les 5 cm ");
    line("");
    line("    position  diametre  rayon         position  diametre  rayon    ");
    line("");
    // A row with two entries ends with its own line end; the last line end of
    // the file then makes an empty line. A row with one entry (only the last)
    // is ended by that last line end.
    for (int p = 0; p <= length; p += 10) {
        out += "      " + diameterEntry(d, p);
        if (p + 5 <= length) out += "           " + diameterEntry(d, p + 5) + lineEnd;
    }
    out += lineEnd;
    return out;
}

}  // namespace kalmor
