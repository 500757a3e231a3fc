#include "ui/ErrorScreen.h"

#include <string>

#include "platform/Cp850.h"
#include "platform/RuntimeError.h"
#include "core/errors/ErrorMessages.h"
#include "core/numbers/Formats.h"
#include "ui/Frame.h"
#include "ui/Screen.h"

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
        if (error.code() != runtime_error_code::fileNotFound) throw;
        showErrorScreen(session, 0, error.code());
    }
}

}  // namespace kalmor
