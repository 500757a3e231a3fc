#pragma once
#include "ui/Session.h"

namespace kalmor {

// "CALCUL" in the guide field: a whole series of guides from a count, a first
// and a last position, then the weight of each guide. Questions on row 13.
void enterGuideSeries(Session& session);

}  // namespace kalmor
