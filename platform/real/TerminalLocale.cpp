#include "platform/real/TerminalLocale.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace kalmor {

bool selectTerminalCharacterType() {
    if (std::setlocale(LC_CTYPE, "") != nullptr && std::string_view(nl_langinfo(CODESET)) == "UTF-8") return true;
    // Without it, the character type stays as it was (the environment's, or C)
    // and the console draws stand-ins for what that cannot show.
    return std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
}

}  // namespace kalmor
