#include "taper/ProfileValues.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void showProfileValues(Session&) {}

}  // namespace kalmor
