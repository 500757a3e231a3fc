#include "atelier/FieldEdit.h"

#include <string_view>

#include "atelier/Refusal.h"
#include "core/design/FormRules.h"
#include "core/design/GuideList.h"
#include "core/errors/ErrorMessages.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/Numbers.h"
#include "platform/Cp850.h"
#include "platform/RuntimeError.h"

namespace kalmor::atelier {
namespace {

using nlohmann::json;

// The parameters by their record names and their number in the form's pass.
constexpr std::pair<std::string_view, int> numberedFields[] = {
    {"rodLength", 1},     {"lineWeight", 2},     {"lineLength", 3},    {"ferruleWeight", 4},
    {"ferrulePosition", 5}, {"caneDensity", 7},  {"varnishWeight", 8}, {"minDiameter", 9},
    {"minWall", 10},      {"maxWall", 11},       {"impactFactor", 12}, {"swellLength", 13},
    {"handleLength", 14}, {"reelSeatLength", 15},
};

[[noreturn]] void refuse(const std::string& why) { throw Refusal(http_status::unprocessable, why); }

std::string answerOf(const json& edit, const char* name) {
    const auto found = edit.find(name);
    if (found == edit.end() || !found->is_string()) refuse(std::string("Réponse « ") + name + " » absente.");
    const std::string answer = cp850(found->get<std::string>());
    // The line reader refuses a comma and takes the answer without its blanks.
    if (answer.find(',') != std::string::npos) refuse("Recommencer depuis le début");
    const auto first = answer.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return answer.substr(first, answer.find_last_not_of(' ') - first + 1);
}

std::string rodRange(const RodDesign& design) { return "de 0 à " + std::to_string(design.rodLength) + " cm"; }

void editLength(RodDesign& design, const std::string& answer) {
    const int16_t typed = answer.empty() ? design.rodLength : roundToInt16(textToNumber(answer));
    if (!rodLengthAllowed(typed)) refuse(rodLengthRefusal());
    if (typed != design.rodLength && typed != 0) changeRodLength(design, typed);
}

void editNumber(RodDesign& design, int field, const std::string& answer) {
    const ParameterRule rule = *parameterRule(field);
    if (!storeParameterAnswer(design, rule, answer)) refuse(rule.whyItDoesNotFit(design));
    putParameterDefault(design, rule);
}

void editGuide(RodDesign& design, const json& edit) {
    const std::string weightAnswer = answerOf(edit, "weight");
    if (weightAnswer.empty()) refuse("Poids de l'anneau absent.");
    const float weight = storeFloat(textToNumber(weightAnswer));
    const int16_t position = roundToInt16(textToNumber(answerOf(edit, "position")));
    if (!guidePositionOnTheRod(design, position)) refuse("Position de l'anneau " + rodRange(design) + ".");
    if (weight != 0 && design.guideLoads[position] == 0 && !roomForAnotherGuide(design))
        refuse("Pas plus de " + std::to_string(maxGuides) + " anneaux.");
    design.guideLoads[position] = weight;
}

void editStressPoint(RodDesign& design, const json& edit) {
    const std::string valueAnswer = answerOf(edit, "value");
    if (valueAnswer == "000") {
        for (int position = 0; position <= design.rodLength; ++position)
            if (design.stressCurve.contains(position)) design.stressCurve[position] = 0;
        return;
    }
    if (valueAnswer.empty()) refuse("Valeur de la contrainte absente.");
    const int16_t value = roundToInt16(textToNumber(valueAnswer));
    const int16_t position = roundToInt16(textToNumber(answerOf(edit, "position")));
    if (!stressPositionOnTheRod(design, position)) refuse("Position du point " + rodRange(design) + ".");
    design.stressCurve[position] = value;
}

void applyTo(RodDesign& design, const json& edit) {
    const auto field = edit.find("field");
    if (field == edit.end() || !field->is_string()) refuse("Champ absent.");
    const std::string& name = field->get_ref<const std::string&>();
    if (name == "guide") return editGuide(design, edit);
    if (name == "stressPoint") return editStressPoint(design, edit);
    const std::string answer = answerOf(edit, "answer");
    if (name == "rodName") {
        if (!rodNameFits(answer)) refuse(rodNameRefusal());
        if (!answer.empty()) design.rodName = answer;
        return;
    }
    if (name == "swellMode") {
        design.swellMode = swellModeAfter(design.swellMode, answer);
        return;
    }
    if (name == "rodLength") return editLength(design, answer);
    for (const auto& [fieldName, number] : numberedFields)
        if (fieldName == name) return editNumber(design, number, answer);
    refuse("Champ inconnu : " + name + ".");
}

}  // namespace

void applyEdit(RodDesign& design, const json& edit) {
    if (!edit.is_object()) refuse("La modification n'est pas un objet JSON.");
    RodDesign edited = design;
    try {
        applyTo(edited, edit);
    } catch (const RuntimeError& error) {
        refuse(runtimeErrorMessage(error.code()));  // a number too large for its field
    }
    design = std::move(edited);
}

}  // namespace kalmor::atelier
