#include "files/ResultsFile.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void writeResultsFile(Session&) {}

}  // namespace kalmor
