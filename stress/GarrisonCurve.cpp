#include "stress/GarrisonCurve.h"

#include "platform/Cp850.h"
#include "shell/Frame.h"
#include "shell/ProgramError.h"
#include "shell/Screen.h"

namespace kalmor {

void placeGarrisonCurve(RodDesign& design) {
    struct Point {
        int position;
        int16_t stress;
    };
    static constexpr Point points[] = {{0, 861},   {14, 861},  {25, 830},  {50, 790},  {75, 746},
                                       {100, 720}, {125, 696}, {150, 674}, {175, 659}};
    const int length = design.rodLength;
    recreateTable(design.stressCurve, length);
    recreateTable(design.stressPerCm, length);
    for (const Point& point : points)
        if (point.position == 0 || point.position < length) design.stressCurve[point.position] = point.stress;
    design.stressCurve[length] = 646;
}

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
