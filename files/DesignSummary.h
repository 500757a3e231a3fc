#pragma once
#include <string>

#include "ui/Session.h"

namespace kalmor {

// The framed summary of an opened design, rows 1 to 13: the file name over the
// top border, the rod name and every parameter. Nothing is written past
// column 79, so the frame stays whole however long a name is.
void showDesignSummary(Session& session, const std::string& fileName);

}  // namespace kalmor
