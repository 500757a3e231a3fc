#include "ui/Frame.h"

#include <string>

#include "core/Version.h"
#include "platform/KeyText.h"
#include "ui/LineInput.h"
#include "ui/Screen.h"

namespace kalmor {
namespace {
constexpr char topLeft = static_cast<char>(201);
constexpr char horizontal = static_cast<char>(205);
constexpr char topRight = static_cast<char>(187);
constexpr char vertical = static_cast<char>(186);
constexpr char bottomLeft = static_cast<char>(200);
constexpr char bottomRight = static_cast<char>(188);

// The menu's choice of a key: 0 for Esc alone, the entry of a digit or an
// F-key, or a value outside every menu (-1) for a key that stands for none.
int choiceOfKey(const std::string& key) {
    if (key.size() == 1 && key[0] == escapeCharacter) return 0;
    // Esc with a key behind it is not Esc: Alt with a key, or a key typed
    // right after Esc, which would otherwise quit unseen.
    if (isEscapeThen(key)) return -1;
    // One formula for digits and F-keys: "1" is 49 - 10 - 38 = 1, and F1
    // (NUL, scan code 59) is 59 - 20 - 38 = 1; every other key falls outside.
    return static_cast<unsigned char>(key.back()) - 10 * static_cast<int>(key.size()) - 38;
}
}  // namespace

void drawFrame(Session& session) {
    Console& console = session.console;
    console.clear();
    const std::string line(78, horizontal);
    writeAt(console, 1, 1, std::string(1, topLeft) + line + topRight);
    for (int row = 2; row <= 24; ++row) {
        writeAt(console, row, 1, std::string(1, vertical));
        writeAt(console, row, 80, std::string(1, vertical));
    }
    writeAt(console, 25, 1, std::string(1, bottomLeft) + line + bottomRight);
    writeAt(console, 25, 65, " KALMOR V " + std::string(kalmorVersion) + " ");
}

void waitForKey(Session& session) {
    writeAt(session.console, 25, 18, " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
    session.console.locate(25, 60);
    waitForKeyPress(session.console);
}

void waitForKeyInGraph(Session& session) {
    session.platform.graphics.present();
    waitForKeyPress(session.console);
}

int16_t readMenuChoice(Session& session, int16_t maxChoice) {
    Console& console = session.console;
    console.showCursor(false);
    int choice = 0;
    for (;;) {
        const std::string key = waitForKeyPress(console);
        choice = choiceOfKey(key);
        if (choice >= 0 && choice <= maxChoice) break;
        console.bell();
    }
    console.showCursor(true);
    return static_cast<int16_t>(choice);
}

}  // namespace kalmor
