#pragma once
#include "ui/Session.h"

namespace kalmor {

// The guide table: a heading on topRow, then the labels (At, S1.., Ad), the
// weights and the positions on the three rows below, one 4-column cell per guide.
void showGuideTable(Session& session, int topRow);

}  // namespace kalmor
