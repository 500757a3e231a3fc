#pragma once
#include "ui/Session.h"

namespace kalmor {

// File menu F1 and F2: opening and saving a rod design file.
void openDesignFile(Session& session);
void saveDesignFile(Session& session);

}  // namespace kalmor
