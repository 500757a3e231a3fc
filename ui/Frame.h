#pragma once
#include <cstdint>

#include "ui/Session.h"

namespace kalmor {

// Clears the screen and draws the double-line frame with " KALMOR V 3.40 " on
// the bottom line; leaves the cursor at row 25, column 80.
void drawFrame(Session& session);
// " APPUYER SUR UNE TOUCHE POUR CONTINUER " on the bottom row, then any key
// (Ctrl-C, Ctrl-\, Ctrl-Z, Ctrl-S and Ctrl-Q are ignored).
void waitForKey(Session& session);
// Shows the graph as drawn and waits for any key as waitForKey does, showing nothing else.
void waitForKeyInGraph(Session& session);
// Waits for F1..F5, the digits or Esc within 0..maxChoice; every other key
// beeps (Esc with a key right behind it too).
int16_t readMenuChoice(Session& session, int16_t maxChoice);

}  // namespace kalmor
