#include "files/DesignFile.h"

#include "files/DesignFileFormat.h"
#include "files/DesignSummary.h"
#include "files/FileNameDialogue.h"
#include "rod/DesignChecks.h"
#include "shell/Frame.h"

namespace kalmor {
namespace {
constexpr const char* designExtension = "klr";
constexpr const char* namePrompt = "Nom du fichier : ";
}  // namespace

void openDesignFile(Session& session) {
    session.fileName.clear();
    session.fileName = askFileName(session, designExtension, namePrompt, WhenNoFileListed::endTask);
    if (session.fileName.empty()) return;
    readDesign(session.platform.files.read(session.fileName), session.design);
    showDesignSummary(session, session.fileName);
    waitForKey(session);
}

void saveDesignFile(Session& session) {
    session.console.clear();
    checkStressCurveComplete(session.design);
    session.fileName.clear();
    session.fileName = askFileName(session, designExtension, namePrompt, WhenNoFileListed::reportAndGoOn);
    if (session.fileName.empty()) return;
    const std::string text = writeDesignText(session.design);
    // The previous file is replaced only once the whole new one is written.
    const auto writer = session.platform.files.create(session.fileName);
    writer->write(text);
    writer->commit();
    session.console.clear();
    listFiles(session, designExtension, WhenNoFileListed::reportAndGoOn);
    waitForKey(session);
}

}  // namespace kalmor
