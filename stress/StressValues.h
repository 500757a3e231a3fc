#pragma once
#include "ui/Session.h"

namespace kalmor {

// Stress curve menu F4: the points of the stress curve in both units.
void showStressValues(Session& session);

}  // namespace kalmor
