#include "shell/ErrorScreen.h"

#include <string>

#include "platform/Cp850.h"
#include "platform/RuntimeError.h"
#include "shell/ErrorMessages.h"
#include "shell/Formats.h"
#include "shell/Frame.h"
#include "shell/Screen.h"

namespace kalmor {

void showErrorScreen(Session& session, int16_t programCode, int16_t runtimeCode) {
    Console& console = session.console;
    console.setReverse(false);
    console.clear();
    drawFrame(session);
    const std::string label = programCode != 0 ? "PROGRAMME n° : " + utf8FromCp850(formatFreeText(programCode))
                                               : "BASIC n° : " + utf8FromCp850(formatFreeText(runtimeCode));
    writeAt(console, 11, 5, cp850("Erreur " + label), true);
    std::string message = runtimeErrorMessage(runtimeCode);
    if (message.empty()) message = programErrorMessage(programCode);
    writeAt(console, 13, 5, cp850(message), true);
    waitForKey(session);
    console.clear();
}

void listingThatResumes(Session& session, const std::function<void()>& listing) {
    try {
        listing();
    } catch (const RuntimeError& error) {
        const bool resumes = error.code() == runtime_error_code::fileNotFound &&
                             (session.menuChoice == 2 || session.menuChoice == 5);
        if (!resumes) throw;
        showErrorScreen(session, 0, error.code());
    }
}

}  // namespace kalmor
