#pragma once
#include "shell/Session.h"

namespace kalmor {

// Profile menu F3: the profile graph.
void drawProfileGraph(Session& session);

}  // namespace kalmor
