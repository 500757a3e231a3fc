#include "tools/kalmor-calc/SharedOptions.h"

#include "core/calc/DesignDeflection.h"
#include "tools/kalmor-calc/OptionValues.h"

namespace kalmor::calc {

// "5", "5cm" or "5in": a bare number is in centimetres.
constinit const OptionSpec stepOption{"--step", nullptr, true, false, [](Options& o, const std::string& value, const std::string& option) {
    const bool inches = value.ends_with("in");
    const std::string number = inches || value.ends_with("cm") ? value.substr(0, value.size() - 2) : value;
    o.step = {wholeNumber(number, option), inches ? bench::StepUnit::in : bench::StepUnit::cm};
    if (o.step.every < 1) throw UsageError("--step doit être au moins 1");
}};

constinit const OptionSpec unitsOption{"--units", nullptr, true, false, [](Options& o, const std::string& value, const std::string&) {
    if (value == "mm") o.units = Units::mm;
    else if (value == "in") o.units = Units::in;
    else if (value == "both") o.units = Units::both;
    else throw UsageError("unités inconnues : " + value);
}};

constinit const OptionSpec formatOption{"--format", nullptr, true, false, [](Options& o, const std::string& value, const std::string&) {
    if (value == "text") o.format = Format::text;
    else if (value == "csv") o.format = Format::csv;
    else if (value == "json") o.format = Format::json;
    else throw UsageError("format inconnu : " + value);
}};

constinit const OptionSpec profileOption{"--profile", nullptr, true, false,
                               [](Options& o, const std::string& value, const std::string&) { o.profilePath = value; }};

constinit const OptionSpec writeOption{"--write", nullptr, true, false,
                             [](Options& o, const std::string& value, const std::string&) { o.writePath = value; }};

constinit const OptionSpec forceOption{"--force", nullptr, false, false,
                             [](Options& o, const std::string&, const std::string&) { o.force = true; }};

constinit const OptionSpec scaleOption{"--scale", nullptr, true, false, [](Options& o, const std::string& value, const std::string&) {
    if (value != "1" && value != "2") throw UsageError("--scale vaut 1 ou 2");
    o.scale = value[0] - '0';
}};

constinit const OptionSpec clampOption{"--clamp", nullptr, true, false,
                                       [](Options& o, const std::string& value, const std::string& option) {
                                           o.deflect.clamp = decimalNumber(value, option);
                                       }};

namespace {

// A modulus of elasticity (kg/cm2, from a value in kg/cm2 or psi) no stiffer
// than any material could be (diamond is about 1.2e7): larger ones only lose
// the shape in rounding.
double modulusOfElasticity(const std::string& text, const std::string& option, double kilogramsPerUnit) {
    constexpr double stiffest = 1e9;
    const double value = positiveNumber(text, option) * kilogramsPerUnit;
    if (value > stiffest) throw UsageError(option + " : plus raide qu'aucun matériau (au plus 1e9 kg/cm2) : " + text);
    return value;
}

// --modulus and --modulus-psi both give the modulus: one of them only.
void takeModulus(Options& options, double modulus) {
    if (options.deflect.modulus) throw UsageError("--modulus et --modulus-psi donnent tous deux le module");
    options.deflect.modulus = modulus;
}

}  // namespace

constinit const OptionSpec modulusOption{"--modulus", nullptr, true, false,
                                         [](Options& o, const std::string& value, const std::string& option) {
                                             takeModulus(o, modulusOfElasticity(value, option, 1));
                                         }};

constinit const OptionSpec modulusPsiOption{"--modulus-psi", nullptr, true, false,
                                            [](Options& o, const std::string& value, const std::string& option) {
                                                takeModulus(o, modulusOfElasticity(
                                                                   value, option, kilogramsPerSquareCentimetrePerPsi));
                                            }};

constinit const OptionSpec noSelfWeightOption{"--no-self-weight", nullptr, false, false,
                                              [](Options& o, const std::string&, const std::string&) {
                                                  o.deflect.selfWeight = false;
                                              }};

}  // namespace kalmor::calc
