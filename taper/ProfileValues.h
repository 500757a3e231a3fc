#pragma once
#include "ui/Session.h"

namespace kalmor {

// Profile menu F4: the profile every 5 cm.
void showProfileValues(Session& session);

}  // namespace kalmor
