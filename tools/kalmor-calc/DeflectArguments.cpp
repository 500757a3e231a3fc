#include "tools/kalmor-calc/DeflectArguments.h"

#include <cmath>

#include "core/calc/DesignDeflection.h"
#include "core/numbers/NumberText.h"

namespace kalmor::calc {
namespace {

// A decimal number, read as the program reads its answers, that a double holds.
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

// A load at the tip: 0 leaves the rod under its own weight alone.
double tipLoad(const std::string& text, const std::string& option) {
    const double value = decimalNumber(text, option);
    if (value < 0) throw UsageError(option + " ne peut pas être négatif : " + text);
    return value;
}

}  // namespace

bool takeDeflectFlag(const std::string& argument, Options& options) {
    if (argument == "--third") options.deflect.third = true;
    else if (argument == "--no-self-weight") options.deflect.selfWeight = false;
    else return false;
    return true;
}

bool takeDeflectOption(const std::string& argument, const std::string& value, Options& options) {
    bench::DeflectionRequest& deflect = options.deflect;
    if (argument == "--load") {
        deflect.loads.push_back(tipLoad(value, argument));
    } else if (argument == "--clamp") {
        deflect.clamp = decimalNumber(value, argument);
    } else if (argument == "--modulus") {
        deflect.modulus = positiveNumber(value, argument);
    } else if (argument == "--modulus-psi") {
        deflect.modulus = positiveNumber(value, argument) * kilogramsPerSquareCentimetrePerPsi;
    } else if (argument == "--profile") {
        options.profilePath = value;
    } else if (argument == "--png" || argument == "--svg") {
        const bool png = argument == "--png";
        if (reportFormatOf(value) != (png ? ReportFormat::png : ReportFormat::svg))
            throw UsageError("extension inconnue pour " + argument + (png ? " (.png) : " : " (.svg) : ") + value);
        (png ? options.deflectPng : options.deflectSvg) = value;
    } else if (argument == "--scale") {
        if (value != "1" && value != "2") throw UsageError("--scale vaut 1 ou 2");
        options.scale = value[0] - '0';
    } else {
        return false;
    }
    return true;
}

void checkDeflectOptions(const Options& options) {
    if (options.deflect.loads.empty() && !options.deflect.third) throw UsageError("deflect demande --load ou --third");
}

}  // namespace kalmor::calc
