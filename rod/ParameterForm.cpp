#include "rod/ParameterForm.h"

namespace kalmor {

// Not built yet: the menu is drawn again at once.
void enterRodParameters(Session&) {}

}  // namespace kalmor
