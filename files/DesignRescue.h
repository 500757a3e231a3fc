#pragma once
#include <string>

#include "ui/Session.h"

namespace kalmor {

// Notes the design as it stands as the one kept on disk (opened, saved, or the
// empty design of the start).
void noteDesignKept(Session& session);

// True when the design would now give another file than the one kept.
bool designChangedSinceKept(const Session& session);

// When the program must end without the main menu: the design, if it has
// changed since it was kept, is written as a normal design file to
// SECOURS.KLR, or SECOURS1.KLR, SECOURS2.KLR ... in the current directory,
// never over an existing file (whatever the case of its name). The name
// written, or empty when there was nothing to save. A failure to write is the
// file system's run-time error.
std::string rescueDesign(Session& session);

}  // namespace kalmor
