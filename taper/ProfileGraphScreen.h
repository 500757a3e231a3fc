#pragma once
#include "ui/Session.h"

namespace kalmor {

// Profile menu F3: the profile graph, shown until a key is pressed.
void drawProfileGraph(Session& session);

}  // namespace kalmor
