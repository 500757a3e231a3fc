#include "ui/CalculationProgress.h"

#include <algorithm>
#include <string_view>

#include "core/calc/IgnoredParts.h"
#include "platform/Cp850.h"
#include "core/numbers/Formats.h"
#include "ui/Frame.h"
#include "core/numbers/Numbers.h"
#include "ui/Screen.h"

namespace kalmor {
namespace {
constexpr double secondsPerDay = 86400;
constexpr std::string_view fullBar = "####################";
constexpr int firstNoteRow = 23;
constexpr int noteColumn = 3;

// What the calculation left out, one line each from row 23 on, under the time.
void writeIgnoredParts(Console& console, const RodDesign& design) {
    const IgnoredParts ignored = ignoredParts(design);
    int row = firstNoteRow;
    if (ignored.ferrule) writeAt(console, row++, noteColumn, cp850("Virole hors de la canne : ignorée."));
    if (ignored.buttZone)
        writeAt(console, row++, noteColumn, cp850("SWELL, poignée et porte moulinet hors de la canne : ignorés."));
}
}  // namespace

void CalculationProgress::start() {
    startSeconds_ = session_.platform.clock.secondsSinceMidnight();
    shownPercent_ = -1;
    writeAt(session_.console, 12, 33, "Calcul en cours");
}

void CalculationProgress::frame() {
    writeAt(session_.console, 16, 27, "0%                      100%");
    writeAt(session_.console, 17, 28, " \\                    / ");
}

void CalculationProgress::update(int position) {
    const int percent = roundToInt16(static_cast<long double>(position) / session_.design.rodLength * 100);
    // The screen only changes with the percentage.
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    const int marks = std::clamp<int>(roundToInt16(percent / 5.0L), 0, static_cast<int>(fullBar.size()));
    writeAt(session_.console, 18, 30, fullBar.substr(0, static_cast<std::size_t>(marks)));
    writeAt(session_.console, 14, 38, formatPicture("###", percent) + " %");
}

void CalculationProgress::finish() {
    Console& console = session_.console;
    writeAt(console, 12, 33, cp850("Calcul terminé  "));
    double elapsed = session_.platform.clock.secondsSinceMidnight() - startSeconds_;
    // A calculation that ran across midnight.
    if (elapsed < 0) elapsed += secondsPerDay;
    writeAt(console, 21, 35, formatPicture("####.##", elapsed));
    writeIgnoredParts(console, session_.design);
    waitForKey(session_);
    console.clear();
}

}  // namespace kalmor
