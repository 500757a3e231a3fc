#include "stress/StressFromProfile.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void calculateStressFromProfile(Session&) {}

}  // namespace kalmor
