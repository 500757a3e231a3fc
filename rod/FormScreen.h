#pragma once
#include <optional>

#include "core/design/FormRules.h"
#include "ui/Session.h"

namespace kalmor {

// The numeric fields of the parameter form, by their number in the pass (0..17).
inline constexpr int nameField = 0;
inline constexpr int lengthField = 1;
inline constexpr int guideField = 6;
inline constexpr int swellModeField = 16;
inline constexpr int closingField = 17;
inline constexpr int fieldCount = 18;

// Where a numeric field shows its value and takes its answer, how many blanks
// erase the answer after it, and the rule of its answers (a value that does
// not fit the rod is refused with the bell and the reason on row 24, and asked
// again).
struct NumberField {
    int row;
    int column;
    int answerColumn;
    int blanksAfter;
    ParameterRule rule;
};

// The numeric field of that number (fields 1 to 5 and 7 to 15), if it is one.
std::optional<NumberField> numberField(int field);

// The value of a numeric field in the free number format.
std::string shownValue(const RodDesign& design, const NumberField& field);

// Clears the screen, draws the frame and every question; the cursor ends behind the last.
void drawFormScreen(Session& session);
// Writes every value at its place in normal video, the guide list when the rod has a length.
void redisplayForm(Session& session);

// A row from a column on as the form shows it, in normal video: what a long
// answer typed there covered of the questions and of the values after it.
void restoreRowFrom(Session& session, int row, int column);

}  // namespace kalmor
