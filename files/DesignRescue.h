#pragma once
#include <optional>
#include <string>

#include "ui/Session.h"

namespace kalmor {

// Notes the design as it stands as the one kept on disk (opened, saved, or the
// empty design of the start).
void noteDesignKept(Session& session);

// True when the design would now give another file than the one kept.
bool designChangedSinceKept(const Session& session);

// The design file text of the design when it has changed since it was kept.
std::optional<std::string> designToRescue(const Session& session);

// The rescue file names: SECOURS.KLR, then SECOURS1.KLR ... SECOURS999.KLR.
inline constexpr const char* rescueStem = "SECOURS";
inline constexpr const char* rescueExtension = ".KLR";
inline constexpr int lastRescueNumber = 999;

// When the program ends with a design that has changed since it was kept: the
// design is written as a normal design file to the first rescue name that no
// file of the current directory has (whatever the case of its name). The name
// written, or empty when there was nothing to save. A failure to write is the
// file system's run-time error.
std::string rescueDesign(Session& session);

}  // namespace kalmor
