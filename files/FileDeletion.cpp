#include "files/FileDeletion.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void deleteDesignFile(Session&) {}

}  // namespace kalmor
