#include "files/ResultsFile.h"

#include "files/FileNameDialogue.h"
#include "core/fileformats/ResultsText.h"
#include "ui/Frame.h"

namespace kalmor {
namespace {
constexpr const char* resultsExtension = "txt";
}  // namespace

void writeResultsFile(Session& session) {
    session.console.clear();
    checkResultsWritable(session.design);
    const std::string name =
        askFileName(session, resultsExtension, "Nom du fichier : ", WhenNoFileListed::reportAndGoOn);
    if (name.empty()) return;
    const std::string text = writeResultsText(session.design);
    const auto writer = session.platform.files.create(name);
    writer->write(text);
    writer->commit();
    session.console.clear();
    listFiles(session, resultsExtension, WhenNoFileListed::reportAndGoOn);
    waitForKey(session);
}

}  // namespace kalmor
