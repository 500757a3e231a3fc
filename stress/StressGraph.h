#pragma once
#include "shell/Session.h"

namespace kalmor {

// Stress curve menu F3: the stress curve graph.
void drawStressGraph(Session& session);

}  // namespace kalmor
