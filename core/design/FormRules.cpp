#include "core/design/FormRules.h"

#include <string>
#include <type_traits>

#include "core/design/GuideList.h"
#include "core/design/RodName.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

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

std::string onTheRod(const RodDesign& d) { return "la canne (" + std::to_string(d.rodLength) + " cm)."; }
std::string ferruleRefusal(const RodDesign& d) { return "La virole doit être sur " + onTheRod(d); }
std::string swellRefusal(const RodDesign& d) { return "Le SWELL doit tenir dans " + onTheRod(d); }
std::string handleRefusal(const RodDesign& d) { return "SWELL et poignée doivent tenir dans " + onTheRod(d); }
std::string reelSeatRefusal(const RodDesign& d) {
    return "SWELL, poignée et porte moulinet doivent tenir dans " + onTheRod(d);
}

template <class Number>
void storeAnswer(Number& target, const std::string& answer) {
    if constexpr (std::is_same_v<Number, float>)
        target = storeFloat(textToNumber(answer));
    else
        target = roundToInt16(textToNumber(answer));
}

}  // namespace

std::optional<ParameterRule> parameterRule(int field) {
    switch (field) {
        case 1: return ParameterRule{&RodDesign::rodLength};
        case 2: return ParameterRule{&RodDesign::lineWeight};
        case 3: return ParameterRule{&RodDesign::lineLength};
        case 4: return ParameterRule{&RodDesign::ferruleWeight};
        case 5: return ParameterRule{&RodDesign::ferrulePosition, 0, ferruleOnTheRod, ferruleRefusal};
        case 7: return ParameterRule{&RodDesign::caneDensity, 1.15f};
        case 8: return ParameterRule{&RodDesign::varnishWeight, 0.08f};
        case 9: return ParameterRule{&RodDesign::minDiameter, 1.6f};
        case 10: return ParameterRule{&RodDesign::minWall};
        case 11: return ParameterRule{&RodDesign::maxWall, 1.6f};
        case 12: return ParameterRule{&RodDesign::impactFactor, 4.0f};
        case 13: return ParameterRule{&RodDesign::swellLength, 0, swellFits, swellRefusal};
        case 14: return ParameterRule{&RodDesign::handleLength, 0, handleFits, handleRefusal};
        case 15: return ParameterRule{&RodDesign::reelSeatLength, 0, reelSeatFits, reelSeatRefusal};
        default: return std::nullopt;
    }
}

bool storeParameterAnswer(RodDesign& design, const ParameterRule& rule, const std::string& answer) {
    return std::visit(
        [&](auto member) {
            auto& value = design.*member;
            const auto previous = value;
            if (!answer.empty()) storeAnswer(value, answer);
            if (rule.fitsTheRod == nullptr || rule.fitsTheRod(design)) return true;
            value = previous;
            return false;
        },
        rule.value);
}

void putParameterDefault(RodDesign& design, const ParameterRule& rule) {
    std::visit(
        [&](auto member) {
            auto& value = design.*member;
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, float>)
                if (value == 0 && rule.defaultValue != 0) value = rule.defaultValue;
        },
        rule.value);
}

bool rodLengthAllowed(int16_t length) { return length >= 0 && length <= maxRodLength; }

bool rodNameFits(const std::string& name) { return name.size() <= nameBandWidth; }

std::string rodLengthRefusal() { return "La longueur de la canne va de 0 à " + std::to_string(maxRodLength) + " cm."; }

std::string rodNameRefusal() {
    return "Le nom de la canne tient en " + std::to_string(nameBandWidth) + " caractères au plus.";
}

std::string swellModeAfter(const std::string& mode, const std::string& answer) {
    std::string result = answer.empty() ? mode : answer;
    if (result == "i" || result == "I") result = "mini";
    if (result == "a" || result == "A") result = "maxi";
    return result == "maxi" ? result : "mini";
}

bool guidePositionOnTheRod(const RodDesign& design, int position) {
    return position >= 0 && position <= design.rodLength && design.guideLoads.contains(position);
}

bool stressPositionOnTheRod(const RodDesign& design, int position) {
    return position >= 0 && position <= design.rodLength && design.stressCurve.contains(position);
}

bool roomForAnotherGuide(const RodDesign& design) {
    return listGuides(design).size() < static_cast<std::size_t>(maxGuides);
}

}  // namespace kalmor
