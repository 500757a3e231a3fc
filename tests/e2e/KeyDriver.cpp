// Shows what the real console's key poll returns, for the end-to-end tests of
// the keyboard: each key's bytes in hexadecimal ("00 3B" for F1, "82" for é),
// one key a row from the top, and the last key again on row 25. Ctrl-D ends;
// the driver then tells which signals have a handler once the terminal is
// handed back ("handled after leaving:" and their names).
#include <signal.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/real/NcursesConsole.h"

namespace {

std::string hexOf(const std::string& key) {
    std::string text;
    for (const char byte : key) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(byte));
        if (!text.empty()) text += ' ';
        text += hex;
    }
    return text;
}

void showKeys() {
    kalmor::NcursesConsole console;
    console.clear();
    console.locate(25, 1);
    console.write("READY", false);
    for (int row = 1;;) {
        const std::string key = console.pollKey();
        if (key.empty()) continue;
        if (key == "\x04") break;
        const std::string shown = hexOf(key);
        if (row < kalmor::consoleRows) {
            console.locate(row++, 1);
            console.write(shown, false);
        }
        console.locate(25, 1);
        console.write(shown + std::string(kalmor::consoleColumns - 1 - shown.size(), ' '), false);
    }
}

}  // namespace

int main() {
    showKeys();
    std::printf("handled after leaving:");
    for (const auto& [number, name] : {std::pair{SIGTSTP, "TSTP"}, std::pair{SIGWINCH, "WINCH"},
                                       std::pair{SIGTTIN, "TTIN"}, std::pair{SIGTTOU, "TTOU"},
                                       std::pair{SIGCONT, "CONT"}}) {
        struct sigaction action {};
        sigaction(number, nullptr, &action);
        if (action.sa_handler != SIG_DFL) std::printf(" %s", name);
    }
    std::printf(" (none else)\n");
    return 0;
}
