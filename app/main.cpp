#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/real/DirectoryFileSystem.h"
#include "platform/RuntimeError.h"
#include "platform/real/CupsPrinter.h"
#include "platform/real/NcursesConsole.h"
#include "platform/real/RealClock.h"
#include "platform/real/TerminalGraphics.h"
#include "platform/real/TerminalRestore.h"
#include "app/Program.h"
#include "core/errors/ErrorMessages.h"
#include "files/DesignRescue.h"
#include "platform/Cp850.h"
#include "ui/Session.h"

namespace {

// The report of a failure before the menus run, on the restored terminal.
int fatalReport(const std::string& message) {
    kalmor::restoreTerminal();
    std::fprintf(stderr, "%s\n", message.c_str());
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
        return "KALMOR V : la canne en cours a été enregistrée dans " + kalmor::utf8FromCp850(name) + ".";
    } catch (const kalmor::RuntimeError& error) {
        return "KALMOR V : la canne en cours n'a pas pu être enregistrée (erreur n° " + std::to_string(error.code()) +
               " : " + kalmor::runtimeErrorMessage(error.code()) + ").";
    } catch (const std::exception&) {
        return "KALMOR V : la canne en cours n'a pas pu être enregistrée.";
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
    try {
        kalmor::NcursesConsole console;
        kalmor::RealClock clock;
        kalmor::DirectoryFileSystem files(".");
        kalmor::CupsPrinter printer;
        kalmor::TerminalGraphics graphics(console);
        graphics.askTerminal();
        kalmor::Session session(kalmor::Platform{console, clock, files, printer, graphics});
        try {
            kalmor::startProgram(session);
            kalmor::runProgram(session);
        } catch (const kalmor::ProgramMustEnd& end) {
            const std::string report = rescueReport(session);
            kalmor::restoreTerminal();
            if (!report.empty()) std::printf("%s\n", report.c_str());
            std::fflush(stdout);
            kalmor::endWithSignal(end.signalNumber);
        }
    } catch (const std::exception& failure) {
        return fatalReport(reportOf(failure));
    }
    kalmor::restoreTerminal();
    return 0;
}
