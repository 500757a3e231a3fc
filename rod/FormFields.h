#pragma once
#include "rod/FormScreen.h"
#include "ui/Session.h"

namespace kalmor {

// Field 0: the name, in a 75-column band; a longer name is refused and asked again.
void editName(Session& session);
// Field 1: the length. False when a rod without length is given none: the form ends.
bool editLength(Session& session);
// Fields 2 to 5 and 7 to 15. A ferrule off the rod, or a swell, handle and reel
// seat longer together than the rod, is refused with the bell and asked again.
void editNumber(Session& session, const NumberField& field);
// Field 16: "i" or "a" for short, and "mini" unless the answer is exactly "maxi".
void editSwellMode(Session& session);
// Field 17: true when the answer asks for another pass ("N" or "n").
bool askAnotherPass(Session& session);

}  // namespace kalmor
