#pragma once
#include "ui/Session.h"

namespace kalmor {

// Stress curve menu F1: typing the points of the stress curve.
void enterStressCurve(Session& session);

}  // namespace kalmor
