#include "rod/ParameterForm.h"

#include "rod/FormFields.h"
#include "rod/FormScreen.h"
#include "rod/GuideField.h"

namespace kalmor {
namespace {

enum class AfterField { next, newPass, leave };

AfterField editField(Session& session, int field) {
    switch (field) {
        case nameField: editName(session); return AfterField::next;
        case lengthField: return editLength(session) ? AfterField::next : AfterField::leave;
        case guideField: editGuides(session); return AfterField::next;
        case swellModeField: editSwellMode(session); return AfterField::next;
        case closingField: return askAnotherPass(session) ? AfterField::newPass : AfterField::leave;
        default: editNumber(session, *numberField(field)); return AfterField::next;
    }
}

}  // namespace

void enterRodParameters(Session& session) {
    drawFormScreen(session);
    int activeField = 0;
    for (;;) {
        redisplayForm(session);
        switch (editField(session, activeField)) {
            case AfterField::leave: return;  // the field has cleared the screen
            case AfterField::newPass: activeField = nameField; break;
            case AfterField::next: ++activeField; break;
        }
    }
}

}  // namespace kalmor
