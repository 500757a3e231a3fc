#pragma once
#include "ui/Session.h"

namespace kalmor {

// Start-up up to the introduction, without the trap: a display that cannot take
// the graphics mode fails here with the platform's own exception.
void startProgram(Session& session);
// Arms the trap, creates the tables and runs the menus until Esc ends the program.
void runProgram(Session& session);
// The menus inside the one trap: a failure shows the error screen, then the main menu.
void runMenuLoop(Session& session);

}  // namespace kalmor
