#pragma once
#include <string>

#include "ui/Session.h"

namespace kalmor {

// Writes from the cursor the current directory, the matching names in cells of
// 18 columns (name padded to 8, point and extension padded to 4, then 6 blanks
// or "<DIR> "), and the free space followed by "octets libres". Nothing matching
// is run-time error 53, before anything is written.
void listDirectory(Session& session, const std::string& pattern);

// The 18-column cell of one entry.
std::string directoryCell(const std::string& name, bool isDirectory);

}  // namespace kalmor
