#include "platform/test/TestConsole.h"

#include "platform/Cp850.h"

namespace kalmor {

std::string TestConsole::pollKey() {
    if (onKeyRequest) onKeyRequest(screen_);
    if (keys_.empty()) throw KeyScriptExhausted{};
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
}

std::string TestConsole::dump() const {
    std::string text;
    for (int row = 1; row <= consoleRows; ++row) {
        const std::string number = std::to_string(row);
        text += std::string(3 - number.size(), ' ') + number + "|" + utf8FromCp850(screen_.rowText(row)) + "|\n";
    }
    return text;
}

}  // namespace kalmor
