#include "rod/FormFields.h"

#include <string>
#include <type_traits>

#include "ui/ClippedWrite.h"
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

template <class Number>
void storeAnswer(Number& target, const std::string& answer) {
    if constexpr (std::is_same_v<Number, float>)
        target = storeFloat(textToNumber(answer));
    else
        target = roundToInt16(textToNumber(answer));
}

// Stores a non-empty answer in the field. False, with the field as it was, when
// the value then kept does not fit the rod: a value typed or one kept from a
// file, the length having changed since.
bool storeIfItFits(RodDesign& design, const NumberField& field, const std::string& answer) {
    return std::visit(
        [&](auto member) {
            auto& value = design.*member;
            const auto previous = value;
            if (!answer.empty()) storeAnswer(value, answer);
            if (field.fitsTheRod == nullptr || field.fitsTheRod(design)) return true;
            value = previous;
            return false;
        },
        field.value);
}

}  // namespace

void editName(Session& session) {
    Console& console = session.console;
    RodDesign& design = session.design;
    for (;;) {
        console.setReverse(true);
        writeWithinFrame(console, 4, 3, nameBand(design.rodName));
        const std::string answer = readAnswerAt(console, 5, 3);
        if (answer.size() <= nameBandWidth) {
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
        if (typedLength >= 0 && typedLength <= maxRodLength) break;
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
        if (storeIfItFits(design, field, answer)) break;
        refuseAnswer(console, field.row, field.answerColumn);
    }
    std::visit(
        [&](auto member) {
            auto& value = design.*member;
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, float>)
                if (value == 0 && field.defaultValue != 0) value = field.defaultValue;
        },
        field.value);
    writeWithinFrame(console, field.row, field.column,
                     shownValue(design, field) + std::string(static_cast<std::size_t>(field.blanksAfter), ' '));
}

void editSwellMode(Session& session) {
    Console& console = session.console;
    std::string& mode = session.design.swellMode;
    console.setReverse(true);
    writeWithinFrame(console, 22, 60, " " + mode, true);
    const std::string answer = readAnswerAt(console, 22, 68);
    if (!answer.empty()) mode = answer;
    if (mode == "i" || mode == "I") mode = "mini";
    if (mode == "a" || mode == "A") mode = "maxi";
    console.setReverse(false);
    if (mode != "mini" && mode != "maxi") mode = "mini";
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
