#pragma once
#include <ostream>

#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// Runs one command on the files of the current directory; failures are thrown
// as the program's own errors (ProgramError, RuntimeError) or std::invalid_argument
// and std::runtime_error for a profile or picture that cannot be used.
void runCommand(const Options& options, std::ostream& out);

}  // namespace kalmor::calc
