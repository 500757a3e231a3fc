#include "files/FileDeletion.h"

#include "files/FileNameDialogue.h"
#include "platform/Cp850.h"
#include "ui/Frame.h"
#include "ui/LineInput.h"
#include "ui/Screen.h"

namespace kalmor {

void deleteDesignFile(Session& session) {
    Console& console = session.console;
    session.fileName.clear();
    session.fileName =
        askFileName(session, "klr", "Nom du fichier à supprimer : ", WhenNoFileListed::endTask);
    if (session.fileName.empty()) return;

    console.clear();
    writeAt(console, 13, 3, cp850("Confirmez la suppression du fichier ") + session.fileName + "  ");
    const std::string answer = readLine(console, "[O/N] ");
    if (answer == "O" || answer == "o") {
        session.platform.files.deleteMatching(session.fileName);
        console.clear();
        console.write("", true);
        console.write("", true);
        writeAt(console, 3, 1, "Le fichier " + session.fileName + cp850(" est supprimé !"), true);
        waitForKey(session);
    }
    session.fileName.clear();
}

}  // namespace kalmor
