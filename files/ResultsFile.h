#pragma once
#include "ui/Session.h"

namespace kalmor {

// File menu F5: the results text file.
void writeResultsFile(Session& session);

}  // namespace kalmor
