#include "files/DesignFile.h"

#include "core/fileformats/DesignFileFormat.h"
#include "files/DesignRescue.h"
#include "files/DesignSummary.h"
#include "files/FileNameDialogue.h"
#include "core/design/DesignChecks.h"
#include "ui/GuideTable.h"
#include "ui/Frame.h"
#include "ui/Screen.h"
#include "ui/StressPointList.h"

namespace kalmor {
namespace {
constexpr const char* namePrompt = "Nom du fichier : ";
// The one band of stress points of the opening, under the guide table.
constexpr int stressBandRows[] = {21};

// Rows 20 to 23: the units, then the points a page at a time, each page after a key.
void showOpenedStressPoints(Session& session) {
    Console& console = session.console;
    writeAt(console, 20, 3, "O = Oz/In2  -  K = Kg/Cm2  -  P = Position en cm par rapport au scion.");
    labelStressBand(console, stressBandRows[0]);
    const auto points = stressPoints(session.design.stressCurve, session.design.rodLength);
    const int pages = stressPageCount(points.size(), stressBandRows);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) waitForKey(session);
        listStressPage(console, points, stressBandRows, page);
    }
}
}  // namespace

void openDesignFile(Session& session) {
    session.fileName.clear();
    session.fileName = askFileName(session, designExtension, namePrompt, WhenNoFileListed::endTask);
    if (session.fileName.empty()) return;
    readDesign(session.platform.files.read(session.fileName), session.design);
    noteDesignKept(session);
    showDesignSummary(session, session.fileName);
    showGuideTable(session, 15);
    showOpenedStressPoints(session);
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
    session.keptDesignText = text;
    session.console.clear();
    listFiles(session, designExtension, WhenNoFileListed::reportAndGoOn);
    waitForKey(session);
}

}  // namespace kalmor
