#pragma once
#include <cstdint>
#include <string>

namespace kalmor::calc {

// The values of options, each refused with a UsageError naming the option.

// A whole number ("5"), and one between two bounds ("--length doit être entre
// 1 et 600 cm").
int wholeNumber(const std::string& text, const std::string& option);
int wholeNumberBetween(const std::string& text, const std::string& option, int lowest, int highest,
                       const std::string& unit);

// A decimal number, read as the program reads its answers, that a double holds;
// and one above 0.
double decimalNumber(const std::string& text, const std::string& option);
double positiveNumber(const std::string& text, const std::string& option);
// A weight at the tip (g): 0 or more.
double tipWeight(const std::string& text, const std::string& option);

// A line weight in g/cm, above 0 as a float.
float lineWeight(const std::string& text, const std::string& option);

// A line as a class ("#5", "5wt": the centre of the class) or as the grains of
// its first 30 ft ("140gr"), in g/cm as a float.
struct TypedLine {
    float weight;
    long double grains;
};
TypedLine lineOfClassOrGrains(const std::string& text, const std::string& option);

// A length in centimetres: "229", "229cm", "90in", "7ft6in", "7'6\"" (feet and
// inches may have decimals), to the nearest whole centimetre (halves to even),
// between two bounds.
int16_t lengthInCentimetres(const std::string& text, const std::string& option, int lowest, int highest);

// A rod's name typed in UTF-8, as the design holds it in code page 850; a
// character outside the code page or a name too long for the form is refused.
std::string rodNameOption(const std::string& text, const std::string& option);

}  // namespace kalmor::calc
