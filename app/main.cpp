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
        kalmor::startProgram(session);
        kalmor::runProgram(session);
    } catch (const std::exception& failure) {
        return fatalReport(reportOf(failure));
    }
    kalmor::restoreTerminal();
    return 0;
}
