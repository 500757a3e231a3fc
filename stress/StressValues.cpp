#include "stress/StressValues.h"

#include <string>

#include "core/numbers/Formats.h"
#include "ui/Frame.h"
#include "ui/Screen.h"
#include "ui/StressPointList.h"

namespace kalmor {
namespace {
// The bands of the values screen: those of the entry screen.
constexpr int bandRows[] = {11, 17, 21};
// Where a curve of several pages names the page shown, as the profile entry does.
constexpr int pageRow = 24;
constexpr int pageColumn = 40;
}  // namespace

void showStressValues(Session& session) {
    Console& console = session.console;
    const RodDesign& design = session.design;
    drawFrame(session);
    writeAt(console, 7, 3, "O = Oz/In2", true);
    writeAt(console, 8, 3, "K = Kg/Cm2", true);
    writeAt(console, 9, 3, "P = Position en cm par rapport au scion.", true);
    writeAt(console, 11, 3, "O", true);
    writeAt(console, 12, 3, "K", true);
    writeAt(console, 13, 3, "P", true);
    writeAt(console, 5, 3, "La canne a une longueur de " + formatFree(design.rodLength) + " cm.");

    // A curve longer than one page is shown a page at a time, each after a key,
    // "Page 1/2" telling that another follows.
    const auto points = stressPoints(design.stressCurve, design.rodLength);
    const int pages = stressPageCount(points.size(), bandRows);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) waitForKey(session);
        listStressPage(console, points, bandRows, page);
        if (pages > 1)
            writeAt(console, pageRow, pageColumn, "Page " + std::to_string(page + 1) + "/" + std::to_string(pages));
    }
    waitForKey(session);
}

}  // namespace kalmor
