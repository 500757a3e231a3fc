#include "core/calc/GarrisonCurve.h"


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

}  // namespace kalmor
