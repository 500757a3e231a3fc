#pragma once
#include "ui/Session.h"

namespace kalmor {

// Profile menu F2: the automatic taper calculation.
void calculateTaper(Session& session);

}  // namespace kalmor
