#include "taper/TaperCalculation.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void calculateTaper(Session&) {}

}  // namespace kalmor
