#include "stress/GarrisonPreset.h"

#include "core/calc/GarrisonCurve.h"
#include "core/errors/ProgramError.h"
#include "platform/Cp850.h"
#include "ui/Frame.h"
#include "ui/Screen.h"

namespace kalmor {

void loadGarrisonCurve(Session& session) {
    Console& console = session.console;
    console.clear();
    if (session.design.rodLength == 0) raiseProgramError(program_error_code::noRodLength);
    placeGarrisonCurve(session.design);
    console.clear();
    writeAt(console, 13, 20, cp850("Courbe Garrison chargée."));
    waitForKey(session);
}

}  // namespace kalmor
