#pragma once
#include <string>

#include "platform/Graphics.h"
#include "rod/RodDesign.h"
#include "shell/Session.h"

namespace kalmor {

// Profile menu F3: the profile graph, shown until a key is pressed.
void drawProfileGraph(Session& session);

// Program error 1 without a rod length, 4 when the profile does not cover 0..L.
void checkProfileGraph(const RodDesign& design);

// Draws the profile graph on a cleared page: the outline seen from the side,
// the bore of a hollow rod, the millimetre and ten-centimetre grids and the
// labels. Makes the checks of checkProfileGraph first. Fittings longer than
// the rod are drawn at the rod's ends.
void drawProfileGraphPage(const RodDesign& design, const ScreenConfig& screen, const std::string& versionText,
                          GraphicsPage& page);

}  // namespace kalmor
