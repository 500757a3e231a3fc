#include "files/FileNameDialogue.h"

#include "platform/Cp850.h"
#include "ui/DirectoryList.h"
#include "ui/ErrorScreen.h"
#include "ui/LineInput.h"

namespace kalmor {

void listFiles(Session& session, std::string_view extension, WhenNoFileListed whenNoFile) {
    const std::string pattern = "*." + std::string(extension);
    if (whenNoFile == WhenNoFileListed::reportAndGoOn)
        listingThatResumes(session, [&] { listDirectory(session, pattern); });
    else
        listDirectory(session, pattern);
}

std::string askFileName(Session& session, std::string_view extension, std::string_view prompt,
                        WhenNoFileListed whenNoFile) {
    Console& console = session.console;
    console.clear();
    listFiles(session, extension, whenNoFile);
    console.write("", true);
    console.write("", true);
    const std::string answer = readLine(console, cp850(prompt));
    return answer.empty() ? answer : withExtension(answer, extension);
}

}  // namespace kalmor
