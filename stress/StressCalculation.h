#pragma once
#include "ui/Session.h"

namespace kalmor {

// Stress curve menu F2: the stress curve computed from the profile, with its
// progress screen.
void calculateStressFromProfile(Session& session);

}  // namespace kalmor
