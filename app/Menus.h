#pragma once
#include "ui/Session.h"

namespace kalmor {

// The main menu and its four sub-menus; returns when Esc ends the program.
void runMainMenu(Session& session);

}  // namespace kalmor
