#include "taper/ProfileGraph.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void drawProfileGraph(Session&) {}

}  // namespace kalmor
