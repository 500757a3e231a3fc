#pragma once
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

// A line weight in g/cm, above 0 as a float.
float lineWeight(const std::string& text, const std::string& option);

}  // namespace kalmor::calc
