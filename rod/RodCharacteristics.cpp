#include "rod/RodCharacteristics.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void showRodCharacteristics(Session&) {}

}  // namespace kalmor
