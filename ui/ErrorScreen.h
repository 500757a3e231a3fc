#pragma once
#include <cstdint>
#include <functional>

#include "ui/Session.h"

namespace kalmor {

// Reports a program error (runtimeCode 0) or a run-time error (programCode 0)
// and waits for a key; the caller decides where the program goes on.
void showErrorScreen(Session& session, int16_t programCode, int16_t runtimeCode);

// Runs a file listing that may find nothing: a listing that finds nothing (53)
// is reported and the task goes on after it. The two save tasks list this way.
void listingThatResumes(Session& session, const std::function<void()>& listing);

}  // namespace kalmor
