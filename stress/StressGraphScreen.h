#pragma once
#include "ui/Session.h"

namespace kalmor {

// Stress curve menu F3: the stress curve graph, shown until a key is pressed.
void drawStressGraph(Session& session);

}  // namespace kalmor
