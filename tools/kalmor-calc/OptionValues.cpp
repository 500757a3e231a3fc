#include "tools/kalmor-calc/OptionValues.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <regex>

#include "bench/BenchError.h"
#include "core/design/FormRules.h"
#include "core/design/LineClass.h"
#include "core/numbers/AftmClasses.h"
#include "core/numbers/Units.h"
#include "platform/Cp850.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/Numbers.h"

namespace kalmor::calc {

using bench::UsageError;

int wholeNumber(const std::string& text, const std::string& option) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw UsageError("valeur incorrecte pour " + option + " : " + text);
    return value;
}

int wholeNumberBetween(const std::string& text, const std::string& option, int lowest, int highest,
                       const std::string& unit) {
    const int value = wholeNumber(text, option);
    if (value < lowest || value > highest)
        throw UsageError(option + " doit être entre " + std::to_string(lowest) + " et " + std::to_string(highest) +
                         unit);
    return value;
}

double decimalNumber(const std::string& text, const std::string& option) {
    const double value = isDecimalNumber(text) ? static_cast<double>(textToNumber(text)) : 0.0;
    if (!isDecimalNumber(text) || !std::isfinite(value)) throw UsageError("valeur incorrecte pour " + option + " : " + text);
    return value;
}

double positiveNumber(const std::string& text, const std::string& option) {
    const double value = decimalNumber(text, option);
    if (value <= 0) throw UsageError(option + " doit être positif : " + text);
    return value;
}

double tipWeight(const std::string& text, const std::string& option) {
    const double value = decimalNumber(text, option);
    if (value < 0) throw UsageError(option + " ne peut pas être négatif : " + text);
    return value;
}

float lineWeight(const std::string& text, const std::string& option) {
    if (!isDecimalNumber(text)) throw UsageError("valeur incorrecte pour " + option + " : " + text);
    const long double typed = textToNumber(text);
    if (!(typed > 0) || typed > std::numeric_limits<float>::max() || storeFloat(typed) == 0)
        throw UsageError(option + " doit être un poids positif (g/cm) : " + text);
    return storeFloat(typed);
}

TypedLine lineOfClassOrGrains(const std::string& text, const std::string& option) {
    static const std::regex classText{R"(#([0-9]+)|([0-9]+)wt)"}, grainsText{R"(([0-9]+(\.[0-9]+)?)gr)"};
    std::smatch match;
    long double grains = 0;
    if (std::regex_match(text, match, classText)) {
        const std::string number = match[1].matched ? match[1].str() : match[2].str();
        const int lineClass = number.size() > 2 ? 0 : std::stoi(number);
        if (lineClass < 1 || lineClass > 12) throw UsageError(option + " : classe de soie entre 1 et 12 : " + text);
        grains = classCentreGrains(lineClass);
    } else if (std::regex_match(text, match, grainsText)) {
        grains = textToNumber(match[1].str());
        if (!(grains > 0) || grains > 1e6L) throw UsageError(option + " doit être un poids positif (grains) : " + text);
    } else {
        throw UsageError("valeur incorrecte pour " + option + " (#5, 5wt ou 140gr) : " + text);
    }
    return {lineWeightOfGrains(grains), grains};
}

int16_t lengthInCentimetres(const std::string& text, const std::string& option, int lowest, int highest) {
    static const std::regex centimetres{R"(([0-9]+(\.[0-9]+)?)(cm)?)"},
        feetAndInches{R"((([0-9]+(\.[0-9]+)?)(ft|'))?(([0-9]+(\.[0-9]+)?)(in|"))?)"};
    std::smatch match;
    long double length = -1;
    if (std::regex_match(text, match, centimetres)) {
        length = textToNumber(match[1].str());
    } else if (!text.empty() && std::regex_match(text, match, feetAndInches)) {
        const long double feet = match[2].matched ? textToNumber(match[2].str()) : 0;
        const long double inches = match[6].matched ? textToNumber(match[6].str()) : 0;
        length = (feet * 12 + inches) * centimetresPerInch;
    }
    if (!(length >= 0) || length > 1e6L) throw UsageError("valeur incorrecte pour " + option + " : " + text);
    const long double whole = roundHalfEven(length);
    if (whole < lowest || whole > highest)
        throw UsageError(option + " doit être entre " + std::to_string(lowest) + " et " + std::to_string(highest) + " cm");
    return static_cast<int16_t>(whole);
}

std::string rodNameOption(const std::string& text, const std::string& option) {
    const std::string name = cp850(text);
    if (utf8FromCp850(name) != text) throw UsageError(option + " : caractère hors de la page de code 850 : " + text);
    // The design file holds the name between quotes.
    if (name.find('"') != std::string::npos) throw UsageError(option + " : le nom ne peut pas contenir de guillemet");
    if (!rodNameFits(name)) throw UsageError(option + " : " + rodNameRefusal());
    return name;
}

}  // namespace kalmor::calc
