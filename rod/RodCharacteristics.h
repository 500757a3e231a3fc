#pragma once
#include "ui/Session.h"

namespace kalmor {

// Parameters menu F2: the rod characteristics screen.
void showRodCharacteristics(Session& session);

}  // namespace kalmor
