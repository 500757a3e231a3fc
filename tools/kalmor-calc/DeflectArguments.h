#pragma once
#include <string>

#include "tools/kalmor-calc/Options.h"

namespace kalmor::calc {

// The deflect command's own arguments, for parseOptions: each returns whether
// it took the argument; a value that cannot be used is a UsageError.
bool takeDeflectFlag(const std::string& argument, Options& options);
bool takeDeflectOption(const std::string& argument, const std::string& value, Options& options);
// After the whole line: a load or the third must be asked for.
void checkDeflectOptions(const Options& options);

}  // namespace kalmor::calc
