#include "files/RodSheet.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void printRodSheet(Session&) {}

}  // namespace kalmor
