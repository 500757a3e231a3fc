#include "rod/FormFields.h"

#include <string>

#include "ui/ClippedWrite.h"
#include "core/design/FormRules.h"
#include "core/design/RodName.h"
#include "core/numbers/Formats.h"
#include "core/numbers/NumberText.h"
#include "ui/LineInput.h"
#include "core/numbers/Numbers.h"
#include "ui/Screen.h"

namespace kalmor {
namespace {

// The answer typed at (row, column); the frame's side is whole again afterwards,
// in normal video.
std::string readAnswerAt(Console& console, int row, int column, std::string_view prompt = "") {
    console.locate(row, column);
    std::string answer = readLine(console, prompt);
    restoreFrameSide(console, row);
    return answer;
}

// Refuses an answer: bell, and the typed text erased up to the frame.
void refuseAnswer(Console& console, int row, int column) {
    console.bell();
    eraseToFrame(console, row, column);
}

}  // namespace

void editName(Session& session) {
    Console& console = session.console;
    RodDesign& design = session.design;
    for (;;) {
        console.setReverse(true);
        writeWithinFrame(console, 4, 3, nameBand(design.rodName));
        const std::string answer = readAnswerAt(console, 5, 3);
        if (rodNameFits(answer)) {
            if (!answer.empty()) design.rodName = answer;
            break;
        }
        refuseAnswer(console, 5, 3);
    }
    console.setReverse(false);
    writeWithinFrame(console, 4, 3, nameBand(design.rodName));
    writeAt(console, 5, 3, std::string(75, ' '));
}

bool editLength(Session& session) {
    Console& console = session.console;
    RodDesign& design = session.design;
    int16_t typedLength = 0;
    for (;;) {
        console.setReverse(true);
        writeWithinFrame(console, 6, 60, formatFree(design.rodLength), true);
        const std::string answer = readAnswerAt(console, 6, 68);
        typedLength = answer.empty() ? design.rodLength : roundToInt16(textToNumber(answer));
        if (rodLengthAllowed(typedLength)) break;
        refuseAnswer(console, 6, 68);
    }
    console.setReverse(false);
    if (typedLength == 0 && design.rodLength == 0) {
        console.clear();
        return false;
    }
    writeWithinFrame(console, 6, 60, formatFree(typedLength) + std::string(15, ' '));
    if (typedLength != design.rodLength && typedLength != 0) changeRodLength(design, typedLength);
    return true;
}

void editNumber(Session& session, const NumberField& field) {
    Console& console = session.console;
    RodDesign& design = session.design;
    for (;;) {
        console.setReverse(true);
        writeWithinFrame(console, field.row, field.column, shownValue(design, field), true);
        const std::string answer = readAnswerAt(console, field.row, field.answerColumn);
        if (storeParameterAnswer(design, field.rule, answer)) break;
        refuseAnswer(console, field.row, field.answerColumn);
    }
    putParameterDefault(design, field.rule);
    writeWithinFrame(console, field.row, field.column,
                     shownValue(design, field) + std::string(static_cast<std::size_t>(field.blanksAfter), ' '));
}

void editSwellMode(Session& session) {
    Console& console = session.console;
    std::string& mode = session.design.swellMode;
    console.setReverse(true);
    writeWithinFrame(console, 22, 60, " " + mode, true);
    const std::string answer = readAnswerAt(console, 22, 68);
    mode = swellModeAfter(mode, answer);
    console.setReverse(false);
    writeWithinFrame(console, 22, 60, " " + mode + std::string(10, ' '));
}

bool askAnotherPass(Session& session) {
    Console& console = session.console;
    console.setReverse(true);
    const std::string answer = readAnswerAt(console, 23, 60, " ");
    console.setReverse(false);
    if (answer == "N" || answer == "n") {
        writeAt(console, 23, 60, "  ");
        return true;
    }
    console.clear();
    return false;
}

}  // namespace kalmor
