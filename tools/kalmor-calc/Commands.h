#pragma once
#include <ostream>

#include "platform/FileSystem.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// Runs one command on the given files; failures are thrown as the program's own
// errors (ProgramError, RuntimeError, of which FileReadError for a file named
// that cannot be read) or std::invalid_argument and std::runtime_error for a
// profile or picture that cannot be used.
void runCommand(const Options& options, FileSystem& files, std::ostream& out);

}  // namespace kalmor::calc
