#include "stress/StressEntry.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void enterStressCurve(Session&) {}

}  // namespace kalmor
