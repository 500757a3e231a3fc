#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/design/RodDesign.h"

namespace kalmor {

// The rules of the parameter form's answers, one copy for every way a design
// is edited: the form on the screen and the live designer's page.

// A numeric parameter of the form: the field of the design it holds, the
// default put in when it is 0 after the answer (0: none), the test of a value
// that must fit the rod (nullptr: any value) and the short reason (in French,
// UTF-8) given when a value does not.
struct ParameterRule {
    std::variant<float RodDesign::*, int16_t RodDesign::*> value;
    float defaultValue = 0;
    bool (*fitsTheRod)(const RodDesign&) = nullptr;
    std::string (*whyItDoesNotFit)(const RodDesign&) = nullptr;
};

// The rule of the form's field of that number (1 to 5 and 7 to 15), if it is numeric.
std::optional<ParameterRule> parameterRule(int field);

// Stores a non-empty answer in the field, read as the form reads it (the
// leading number; whole numbers rounded halves to even; a number too large for
// them is run-time error 6). False, with the field as it was, when the value
// then kept does not fit the rod. An empty answer keeps the value.
bool storeParameterAnswer(RodDesign& design, const ParameterRule& rule, const std::string& answer);
// The field's default when it is now exactly 0.
void putParameterDefault(RodDesign& design, const ParameterRule& rule);

// A length the form takes: 0 (no change) up to the longest rod designed.
bool rodLengthAllowed(int16_t length);
// A name that fits the form's band.
bool rodNameFits(const std::string& name);
// The reasons of the refusals of a length and of a name (in French, UTF-8).
std::string rodLengthRefusal();
std::string rodNameRefusal();
// The swell mode after an answer: "i" or "I" gives "mini", "a" or "A" "maxi",
// and anything but exactly "maxi" then "mini". An empty answer keeps the mode.
std::string swellModeAfter(const std::string& mode, const std::string& answer);
// A guide or a stress point lies on the rod, within the tables.
bool guidePositionOnTheRod(const RodDesign& design, int position);
bool stressPositionOnTheRod(const RodDesign& design, int position);
// Whether another guide may be put on the rod (the form holds maxGuides).
bool roomForAnotherGuide(const RodDesign& design);

}  // namespace kalmor
