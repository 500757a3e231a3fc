#pragma once
#include "ui/Session.h"

namespace kalmor {

// Parameters menu F1: the parameter entry form.
void enterRodParameters(Session& session);

}  // namespace kalmor
