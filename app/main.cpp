#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "platform/real/DirectoryFileSystem.h"
#include "platform/RuntimeError.h"
#include "platform/real/CupsPrinter.h"
#include "platform/real/EmergencyFile.h"
#include "platform/real/NcursesConsole.h"
#include "platform/real/RealClock.h"
#include "platform/real/TerminalGraphics.h"
#include "platform/real/TerminalLocale.h"
#include "platform/real/SignalEnd.h"
#include "platform/real/TerminalRestore.h"
#include "app/Program.h"
#include "core/errors/ErrorMessages.h"
#include "files/DesignRescue.h"
#include "platform/Cp850.h"
#include "ui/Session.h"

namespace {

const std::string rescuedIn = "KALMOR V : la canne en cours a été enregistrée dans ";
const std::string notRescued = "KALMOR V : la canne en cours n'a pas pu être enregistrée";

// The report of a failure before the menus run, on the restored terminal.
int fatalReport(const std::string& message) {
    kalmor::restoreTerminal();
    std::fprintf(stderr, "%s\n", kalmor::textForTerminal(message).c_str());
    return 1;
}

std::string reportOf(const std::exception& failure) {
    if (dynamic_cast<const kalmor::GraphicsUnavailable*>(&failure)) return failure.what();
    if (const auto* error = dynamic_cast<const kalmor::RuntimeError*>(&failure))
        return "KALMOR V : erreur d'exécution n° " + std::to_string(error->code()) + " au démarrage.";
    const std::string text = failure.what();
    if (text.starts_with("KALMOR V")) return text;
    return "KALMOR V : erreur fatale au démarrage : " + text;
}

// Saves the design that ending now would lose; the line that says so, to be
// printed once the terminal is restored (empty when there was nothing to save).
std::string rescueReport(kalmor::Session& session) {
    try {
        const std::string name = kalmor::rescueDesign(session);
        if (name.empty()) return {};
        return rescuedIn + kalmor::utf8FromCp850(name) + ".";
    } catch (const kalmor::RuntimeError& error) {
        return notRescued + " (erreur n° " + std::to_string(error.code()) + " : " +
               kalmor::runtimeErrorMessage(error.code()) + ").";
    } catch (const std::exception&) {
        return notRescued + ".";
    }
}

// Before each wait for a key, the design that a fault or a second request to
// end would lose is kept ready for the signal handlers, which then write it.
void keepRescueReady(const kalmor::Session& session, std::optional<std::string>& keptReady) {
    try {
        std::optional<std::string> text = kalmor::designToRescue(session);
        if (text == keptReady) return;
        if (text)
            kalmor::keepEmergencyFile({*text, kalmor::rescueStem, kalmor::rescueExtension, kalmor::lastRescueNumber,
                                       kalmor::textForTerminal(rescuedIn), ".",
                                       kalmor::textForTerminal(notRescued + ".")});
        else
            kalmor::dropEmergencyFile();
        keptReady = std::move(text);
    } catch (const std::exception&) {
        // Out of memory: the file kept ready stays the one before.
    }
}

}  // namespace

int main(int argc, char**) {
    if (argc > 1) {
        std::fprintf(stderr, "KALMOR V : ce programme ne prend aucun argument.\n");
        return 2;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr,
                     "KALMOR V : ce programme doit être lancé dans un terminal "
                     "(l'entrée ou la sortie standard n'est pas un terminal).\n");
        return 1;
    }
    std::string report;
    int endSignal = 0;
    try {
        kalmor::NcursesConsole console;
        kalmor::RealClock clock;
        kalmor::DirectoryFileSystem files(".");
        kalmor::CupsPrinter printer;
        kalmor::TerminalGraphics graphics(console);
        graphics.askTerminal();
        kalmor::Session session(kalmor::Platform{console, clock, files, printer, graphics});
        std::optional<std::string> keptReady;
        console.beforeWaitingForKey([&session, &keptReady] { keepRescueReady(session, keptReady); });
        try {
            kalmor::startProgram(session);
            kalmor::runProgram(session);
        } catch (const kalmor::ProgramMustEnd& end) {
            endSignal = end.signalNumber;
        }
        // Esc in the main menu, or a request to end: nothing is lost either way.
        report = rescueReport(session);
        kalmor::dropEmergencyFile();
    } catch (const std::exception& failure) {
        return fatalReport(reportOf(failure));
    }
    kalmor::restoreTerminal();
    if (!report.empty()) std::printf("%s\n", kalmor::textForTerminal(report).c_str());
    std::fflush(stdout);
    if (endSignal != 0) kalmor::endWithSignal(endSignal);
    return 0;
}
