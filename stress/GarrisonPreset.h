#pragma once
#include "ui/Session.h"

namespace kalmor {

// Stress curve menu F5: the Garrison points put on the rod, then a confirmation.
void loadGarrisonCurve(Session& session);

}  // namespace kalmor
