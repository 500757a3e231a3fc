#pragma once
#include "ui/Session.h"

namespace kalmor {

// Profile menu F1: manual profile entry.
void enterProfile(Session& session);

}  // namespace kalmor
