#include "files/DesignFile.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void openDesignFile(Session&) {}
void saveDesignFile(Session&) {}

}  // namespace kalmor
