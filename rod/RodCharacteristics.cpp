#include "rod/RodCharacteristics.h"

#include <string>

#include "platform/Cp850.h"
#include "ui/ClippedWrite.h"
#include "ui/GuideTable.h"
#include "core/design/RodName.h"
#include "core/numbers/Formats.h"
#include "ui/Frame.h"

namespace kalmor {
void showRodCharacteristics(Session& session) {
    Console& console = session.console;
    const RodDesign& d = session.design;
    drawFrame(session);
    writeWithinFrame(console, 2, 3, nameShown(d.rodName));
    writeLabelledValue(console, 4, 3, "Longueur de la canne :", d.rodLength, "cm");
    writeLabelledValue(console, 6, 3, "Longueur de la soie  :", d.lineLength, "cm");
    writeLabelledValue(console, 6, 41, "Poids de la soie      :", d.lineWeight, "g/cm");
    writeLabelledValue(console, 8, 3, "Poids de la virole   :", d.ferruleWeight, "g");
    writeLabelledValue(console, 8, 41, "Position de la virole :", d.ferrulePosition, "cm");
    writeLabelledValue(console, 10, 3, "Densité du bambou    :", d.caneDensity, "g/cm3");
    writeLabelledValue(console, 10, 41, "Autres poids          :", d.varnishWeight, "g/cm2");
    writeLabelledValue(console, 12, 3, "Diamètre mini        :", d.minDiameter, "mm   ");
    writeLabelledValue(console, 12, 41, "Facteur d'impact      :", d.impactFactor, "");
    if (d.minWall > 0) {
        writeLabelledValue(console, 14, 3, "Epaisseur mini       :", d.minWall, "mm");
        writeLabelledValue(console, 14, 41, "Epaisseur maxi        :", d.maxWall, "mm");
    }
    writeLabelledValue(console, 16, 3, "Longueur du SWELL    :", d.swellLength, "cm");
    writeLabelledValue(console, 16, 41, "Long. de la poignée   :", d.handleLength, "cm");
    writeLabelledValue(console, 18, 3, "Long. porte moulinet :", d.reelSeatLength, "cm");
    writeWithinFrame(console, 18, 41, "SWELL mIni ou mAxi    : " + d.swellMode);
    showGuideTable(session, 20);
    waitForKey(session);
}

}  // namespace kalmor
