#include "files/DesignSummary.h"

#include "platform/Cp850.h"
#include "ui/ClippedWrite.h"
#include "core/numbers/Formats.h"
#include "ui/Frame.h"

namespace kalmor {
void showDesignSummary(Session& session, const std::string& fileName) {
    Console& console = session.console;
    const RodDesign& d = session.design;
    drawFrame(session);
    writeWithinFrame(console, 1, 3, " Nom du fichier : " + fileName + " ");
    writeWithinFrame(console, 3, 3, "Nom de la canne :");
    writeWithinFrame(console, 4, 3, d.rodName);
    writeLabelledValue(console, 6, 3, "Longueur de la canne :", d.rodLength, "cm");
    writeLabelledValue(console, 7, 3, "Longueur de la soie  :", d.lineLength, "cm");
    writeLabelledValue(console, 7, 41, "Poids de la soie      :", d.lineWeight, "g/cm");
    writeLabelledValue(console, 8, 3, "Poids de la virole   :", d.ferruleWeight, "g");
    writeLabelledValue(console, 8, 41, "Position de la virole :", d.ferrulePosition, "cm");
    writeLabelledValue(console, 9, 3, "Densité du bambou    :", d.caneDensity, "g/cm3");
    writeLabelledValue(console, 9, 41, "Autres poids          :", d.varnishWeight, "g/cm2");
    writeLabelledValue(console, 10, 3, "Diamètre mini        :", d.minDiameter, "mm   ");
    writeLabelledValue(console, 10, 41, "Facteur d'impact      :", d.impactFactor, "");
    writeLabelledValue(console, 11, 3, "Epaisseur mini       :", d.minWall, "mm");
    writeLabelledValue(console, 11, 41, "Epaisseur maxi        :", d.maxWall, "mm");
    writeLabelledValue(console, 12, 3, "Longueur du SWELL    :", d.swellLength, "cm");
    writeLabelledValue(console, 12, 41, "Long. de la poignée   :", d.handleLength, "cm");
    writeLabelledValue(console, 13, 3, "Long. porte moulinet :", d.reelSeatLength, "cm");
    writeWithinFrame(console, 13, 41, cp850("SWELL mini ou maxi    : ") + d.swellMode);
}

}  // namespace kalmor
