#include "rod/FormScreen.h"

#include <algorithm>
#include <string>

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

}  // namespace

std::optional<NumberField> numberField(int field) {
    struct Place {
        int field, row, column, answerColumn, blanksAfter;
    };
    static constexpr Place places[] = {
        {1, 6, 60, 68, 15},  {2, 7, 60, 68, 12},  {3, 8, 60, 68, 14},  {4, 9, 60, 68, 14},
        {5, 10, 60, 68, 15}, {7, 15, 60, 68, 14}, {8, 16, 60, 68, 14}, {9, 17, 60, 68, 15},
        {10, 18, 60, 68, 15}, {11, 19, 60, 68, 15}, {12, 20, 60, 68, 15}, {13, 21, 29, 36, 7},
        {14, 21, 60, 68, 10}, {15, 22, 29, 36, 7},
    };
    for (const Place& place : places)
        if (place.field == field)
            return NumberField{place.row, place.column, place.answerColumn, place.blanksAfter, *parameterRule(field)};
    return std::nullopt;
}

std::string shownValue(const RodDesign& design, const NumberField& field) {
    return std::visit([&design](auto member) { return formatFree(design.*member); }, field.rule.value);
}

void drawFormScreen(Session& session) {
    drawFrame(session);
    for (const Question& q : questions) writeAt(session.console, q.row, q.column, cp850(q.text));
}

void restoreRowFrom(Session& session, int row, int column) {
    Console& console = session.console;
    for (const Question& q : questions) {
        const std::string text = cp850(q.text);
        const int end = q.column + static_cast<int>(text.size());
        if (q.row != row || end <= column) continue;
        const int from = std::max(column, q.column);
        writeAt(console, row, from, text.substr(static_cast<std::size_t>(from - q.column)));
    }
    for (int field = 1; field < fieldCount; ++field)
        if (const auto number = numberField(field); number && number->row == row && number->column > column)
            writeWithinFrame(console, row, number->column, shownValue(session.design, *number));
    if (row == 22 && column < 60) writeWithinFrame(console, 22, 60, " " + session.design.swellMode);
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
