#pragma once
#include "ui/Session.h"

namespace kalmor {

// File menu F3: deleting design files.
void deleteDesignFile(Session& session);

}  // namespace kalmor
