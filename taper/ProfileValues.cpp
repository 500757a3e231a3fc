#include "taper/ProfileValues.h"

#include <string>

#include "core/numbers/Formats.h"
#include "ui/Frame.h"
#include "ui/Screen.h"

namespace kalmor {
namespace {

constexpr int rowsPerHalf = 20;
constexpr int firstRow = 3;

// Position, diameter (mm) and radius (mm) of one centimetre of the profile.
std::string profileSlot(int position, float diameter) {
    return formatPicture("###", position) + " " + formatPicture("##.##", diameter * 10.0L) + " " +
           formatPicture("##.##", diameter * 5.0L);
}

// Writes the slot of a position; a position past the end of the profile (the
// rod was lengthened after it was made) has no value and is left empty.
void writeSlot(Session& session, int row, int column, int position) {
    const FloatTable& profile = session.design.taperProfile;
    if (!profile.contains(position)) return;
    writeAt(session.console, row, column, profileSlot(position, profile[position]));
}

}  // namespace

void showProfileValues(Session& session) {
    drawFrame(session);
    const int length = session.design.rodLength;
    int row = 0;
    int half = 0;
    for (int position = 0; position <= length; position += 10) {
        writeSlot(session, row + firstRow, 40 * half + 3, position);
        if (position + 5 <= length) writeSlot(session, row + firstRow, 40 * half + 23, position + 5);
        if (++row == rowsPerHalf) {
            row = 0;
            half = 1;
        }
    }
    waitForKey(session);
}

}  // namespace kalmor
