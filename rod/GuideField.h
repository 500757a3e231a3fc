#pragma once
#include "ui/Session.h"

namespace kalmor {

// Writes the guide list of the form on rows 13 (weights) and 14 (positions),
// one 4-column cell per guide from column 7; returns the column of the next
// free cell, where a new guide is typed.
int writeGuideList(Session& session);

// The guide field: a weight and a position per cell until an empty weight;
// "CALCUL" as the position hands over to the guide series.
void editGuides(Session& session);

}  // namespace kalmor
