#pragma once
#include "shell/Session.h"

namespace kalmor {

// Stress curve menu F2: the stress curve that the profile implies.
void calculateStressFromProfile(Session& session);

}  // namespace kalmor
