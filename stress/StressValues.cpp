#include "stress/StressValues.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void showStressValues(Session&) {}

}  // namespace kalmor
