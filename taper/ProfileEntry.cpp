#include "taper/ProfileEntry.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void enterProfile(Session&) {}

}  // namespace kalmor
