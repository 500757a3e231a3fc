#include "rod/FormScreen.h"

#include "platform/Cp850.h"
#include "ui/ClippedWrite.h"
#include "rod/GuideField.h"
#include "core/design/RodName.h"
#include "core/numbers/Formats.h"
#include "ui/Frame.h"
#include "ui/Screen.h"

namespace kalmor {
namespace {

struct Question {
    int row;
    int column;
    const char* text;
};

constexpr Question questions[] = {
    {1, 20, "Introduction des parametres de la canne."},
    {3, 5, "Quel est le nom de la canne ..........................:"},
    {6, 5, "Quelle est la longueur de la canne ? (en cm)..........:"},
    {7, 5, "Quel est le poids de la soie ? (en grammes/cm)........:"},
    {8, 5, "Quelle est la longueur de la soie ? (en cm)...........:"},
    {9, 5, "Quel est le poids de la virole ? (en grammes).........:"},
    {10, 5, "Quelle est la position de la virole ? (en cm).........:"},
    {11, 5, "Quel sont les poids (en grammes) et les positions des  "},
    {12, 5, "  anneaux (en cm par rapport à la pointe) ? ..........:"},
    {13, 2, "Poid"},
    {14, 2, "Pos."},
    {15, 5, "Quel est la densité du bambou ? (en g/cm3) [1.15].....:"},
    {16, 5, "Autres poids (vernis, colle, etc) ? (en g/cm2) [.08]..:"},
    {17, 5, "Quel est le diamètre minimun ? (en mm) [1.6]..........:"},
    {18, 5, "Quelle est l'épaisseur mini ? (en mm) ................:"},
    {19, 5, "Quelle est l'épaisseur maxi ? (en mm) [1.6]...........:"},
    {20, 5, "Quel est le facteur d'impact ? [4]....................:"},
    {21, 5, "Longueur du SWELL .....:            Longueur poignée .:"},
    {22, 5, "Long. porte moulinet ..:            SWELL mIni/mAxi ..:"},
    {23, 5, "Avez vous terminé l'introduction des paramêtres ? [O/N]"},
};

// The ferrule lies on the rod. The swell, the handle and the reel seat lie
// end to end at the butt, in the order the form asks them: each of them, with
// those asked before it, fits within the rod's length.
bool ferruleOnTheRod(const RodDesign& d) { return d.ferrulePosition >= 0 && d.ferrulePosition <= d.rodLength; }
bool swellFits(const RodDesign& d) { return d.swellLength >= 0 && d.swellLength <= d.rodLength; }
bool handleFits(const RodDesign& d) {
    return d.handleLength >= 0 && d.swellLength + d.handleLength <= d.rodLength;
}
bool reelSeatFits(const RodDesign& d) {
    return d.reelSeatLength >= 0 && d.swellLength + d.handleLength + d.reelSeatLength <= d.rodLength;
}

}  // namespace

std::optional<NumberField> numberField(int field) {
    switch (field) {
        case 1: return NumberField{6, 60, 68, 15, &RodDesign::rodLength};
        case 2: return NumberField{7, 60, 68, 12, &RodDesign::lineWeight};
        case 3: return NumberField{8, 60, 68, 14, &RodDesign::lineLength};
        case 4: return NumberField{9, 60, 68, 14, &RodDesign::ferruleWeight};
        case 5: return NumberField{10, 60, 68, 15, &RodDesign::ferrulePosition, 0, ferruleOnTheRod};
        case 7: return NumberField{15, 60, 68, 14, &RodDesign::caneDensity, 1.15f};
        case 8: return NumberField{16, 60, 68, 14, &RodDesign::varnishWeight, 0.08f};
        case 9: return NumberField{17, 60, 68, 15, &RodDesign::minDiameter, 1.6f};
        case 10: return NumberField{18, 60, 68, 15, &RodDesign::minWall};
        case 11: return NumberField{19, 60, 68, 15, &RodDesign::maxWall, 1.6f};
        case 12: return NumberField{20, 60, 68, 15, &RodDesign::impactFactor, 4.0f};
        case 13: return NumberField{21, 29, 36, 7, &RodDesign::swellLength, 0, swellFits};
        case 14: return NumberField{21, 60, 68, 10, &RodDesign::handleLength, 0, handleFits};
        case 15: return NumberField{22, 29, 36, 7, &RodDesign::reelSeatLength, 0, reelSeatFits};
        default: return std::nullopt;
    }
}

std::string shownValue(const RodDesign& design, const NumberField& field) {
    return std::visit([&design](auto member) { return formatFree(design.*member); }, field.value);
}

void drawFormScreen(Session& session) {
    drawFrame(session);
    for (const Question& q : questions) writeAt(session.console, q.row, q.column, cp850(q.text));
}

void redisplayForm(Session& session) {
    Console& console = session.console;
    const RodDesign& design = session.design;
    writeWithinFrame(console, 4, 3, nameBand(design.rodName), true);
    for (int field = 1; field < fieldCount; ++field) {
        if (field == guideField && design.rodLength > 0) writeGuideList(session);
        if (const auto number = numberField(field))
            writeWithinFrame(console, number->row, number->column, shownValue(design, *number), true);
    }
    writeWithinFrame(console, 22, 60, " " + design.swellMode, true);
}

}  // namespace kalmor
