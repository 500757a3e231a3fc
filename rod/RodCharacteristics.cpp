#include "rod/RodCharacteristics.h"

#include <string>

#include "platform/Cp850.h"
#include "rod/ClippedWrite.h"
#include "rod/GuideTable.h"
#include "rod/RodName.h"
#include "shell/Formats.h"
#include "shell/Frame.h"

namespace kalmor {
namespace {

template <class Number>
void writeLine(Console& console, int row, int column, const char* label, Number value, const char* unit) {
    writeWithinFrame(console, row, column, cp850(label) + formatFree(value) + unit);
}

}  // namespace

void showRodCharacteristics(Session& session) {
    Console& console = session.console;
    const RodDesign& d = session.design;
    drawFrame(session);
    writeWithinFrame(console, 2, 3, nameShown(d.rodName));
    writeLine(console, 4, 3, "Longueur de la canne :", d.rodLength, "cm");
    writeLine(console, 6, 3, "Longueur de la soie  :", d.lineLength, "cm");
    writeLine(console, 6, 41, "Poids de la soie      :", d.lineWeight, "g/cm");
    writeLine(console, 8, 3, "Poids de la virole   :", d.ferruleWeight, "g");
    writeLine(console, 8, 41, "Position de la virole :", d.ferrulePosition, "cm");
    writeLine(console, 10, 3, "Densité du bambou    :", d.caneDensity, "g/cm3");
    writeLine(console, 10, 41, "Autres poids          :", d.varnishWeight, "g/cm2");
    writeLine(console, 12, 3, "Diamètre mini        :", d.minDiameter, "mm   ");
    writeLine(console, 12, 41, "Facteur d'impact      :", d.impactFactor, "");
    if (d.minWall > 0) {
        writeLine(console, 14, 3, "Epaisseur mini       :", d.minWall, "mm");
        writeLine(console, 14, 41, "Epaisseur maxi        :", d.maxWall, "mm");
    }
    writeLine(console, 16, 3, "Longueur du SWELL    :", d.swellLength, "cm");
    writeLine(console, 16, 41, "Long. de la poignée   :", d.handleLength, "cm");
    writeLine(console, 18, 3, "Long. porte moulinet :", d.reelSeatLength, "cm");
    writeWithinFrame(console, 18, 41, "SWELL mIni ou mAxi    : " + d.swellMode);
    showGuideTable(session, 20);
    waitForKey(session);
}

}  // namespace kalmor
