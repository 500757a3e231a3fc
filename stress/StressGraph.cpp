#include "stress/StressGraph.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void drawStressGraph(Session&) {}

}  // namespace kalmor
