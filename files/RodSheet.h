#pragma once
#include "ui/Session.h"

namespace kalmor {

// File menu F4: the printed rod sheet.
void printRodSheet(Session& session);

}  // namespace kalmor
