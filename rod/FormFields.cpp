#include "rod/FormFields.h"

#include <string>

#include "platform/Cp850.h"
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

constexpr int reasonRow = 24;
constexpr int reasonColumn = 5;

// The answer typed at (row, column), in reverse video; the frame's side is
// whole again afterwards, in normal video. The reason of a refusal shown on
// row 24 goes at the first key.
std::string readAnswerAt(Console& console, int row, int column, std::string_view prompt = "",
                         bool reasonShown = false) {
    console.locate(row, column);
    const auto clearReason = [&console] {
        const int cursorRow = console.cursorRow(), cursorColumn = console.cursorColumn();
        console.setReverse(false);
        writeAt(console, reasonRow, 2, std::string(consoleColumns - 2, ' '));
        console.setReverse(true);
        console.locate(cursorRow, cursorColumn);
    };
    std::string answer = reasonShown ? readLine(console, prompt, clearReason) : readLine(console, prompt);
    restoreFrameSide(console, row);
    return answer;
}

// Refuses an answer: bell, the answer's own columns erased (what it covered of
// the row given back), and the reason on row 24.
void refuseAnswer(Session& session, int row, int column, const std::string& reason) {
    Console& console = session.console;
    console.bell();
    eraseToFrame(console, row, column);
    restoreRowFrom(session, row, column);
    if (!reason.empty()) writeWithinFrame(console, reasonRow, reasonColumn, cp850(reason));
}

}  // namespace

void editName(Session& session) {
    Console& console = session.console;
    RodDesign& design = session.design;
    for (bool refused = false;; refused = true) {
        console.setReverse(true);
        writeWithinFrame(console, 4, 3, nameBand(design.rodName));
        const std::string answer = readAnswerAt(console, 5, 3, "", refused);
        if (rodNameFits(answer)) {
            if (!answer.empty()) design.rodName = answer;
            break;
        }
        refuseAnswer(session, 5, 3, rodNameRefusal());
    }
    console.setReverse(false);
    writeWithinFrame(console, 4, 3, nameBand(design.rodName));
    writeAt(console, 5, 3, std::string(75, ' '));
}

bool editLength(Session& session) {
    Console& console = session.console;
    RodDesign& design = session.design;
    int16_t typedLength = 0;
    for (bool refused = false;; refused = true) {
        console.setReverse(true);
        writeWithinFrame(console, 6, 60, formatFree(design.rodLength), true);
        const std::string answer = readAnswerAt(console, 6, 68, "", refused);
        typedLength = answer.empty() ? design.rodLength : roundToInt16(textToNumber(answer));
        if (rodLengthAllowed(typedLength)) break;
        refuseAnswer(session, 6, 68, rodLengthRefusal());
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
    for (bool refused = false;; refused = true) {
        console.setReverse(true);
        writeWithinFrame(console, field.row, field.column, shownValue(design, field), true);
        const std::string answer = readAnswerAt(console, field.row, field.answerColumn, "", refused);
        if (storeParameterAnswer(design, field.rule, answer)) break;
        const auto reason = field.rule.whyItDoesNotFit;
        refuseAnswer(session, field.row, field.answerColumn, reason ? reason(session.design) : std::string());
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
