// The two calculations against the second copy of their formulas in
// PlainCalculation.h, on this processor's path: every table bit for bit
// (PlainComparison.h).
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

#include "core/calc/GarrisonCurve.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/TaperComputation.h"
#include "tests/core/calc/PlainComparison.h"
#include "tests/support/TypicalRod.h"
#include "tests/support/WorkedExample.h"

namespace kalmor::test {
namespace {

struct Build {
    const char* name;
    float minWall;
    float maxWall;
    int16_t swell, handle, reelSeat;
    const char* mode;
};

const Build builds[] = {
    {"solid, no swell", 0, 1.6f, 0, 0, 0, "mini"},
    {"solid, mini swell", 0, 1.6f, 10, 20, 10, "mini"},
    {"hollow 1.2 to 2.4, maxi swell", 1.2f, 2.4f, 8, 25, 12, "maxi"},
    {"hollow 1.5 to 1.5, mini swell", 1.5f, 1.5f, 12, 22, 9, "mini"},
};

// A two-metre rod with the Garrison curve, guides, a ferrule at 105 cm.
RodDesign garrisonRod(const Build& b) {
    RodDesign design = typicalDesign(200);
    design.ferrulePosition = 105;
    design.guideLoads[0] = 0.45f;
    design.guideLoads[200] = 0.7f;
    design.minWall = b.minWall;
    design.maxWall = b.maxWall;
    giveSwell(design, b.swell, b.handle, b.reelSeat, b.mode);
    placeGarrisonCurve(design);
    return design;
}

TEST(ReferenceCalculation, WorkedExampleMatchesThePlainTaper) {
    RodDesign design = workedExampleDesign();
    EXPECT_TRUE(taperIsPlain(design, momentSumPathOfThisMachine()));
    EXPECT_EQ(design.hollowStart, 1);
}

TEST(ReferenceCalculation, GarrisonTwoMetreRodsMatchThePlainTaper) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    for (const Build& b : builds) {
        RodDesign design = garrisonRod(b);
        EXPECT_TRUE(taperIsPlain(design, momentSumPathOfThisMachine())) << b.name;
    }
}

TEST(ReferenceCalculation, StressFromTheGarrisonTapersMatchesThePlainInverse) {
    for (const Build& b : builds) {
        RodDesign design = garrisonRod(b);
        ProgressListener silent;
        computeTaper(design, silent);
        EXPECT_TRUE(stressIsPlain(design, momentSumPathOfThisMachine())) << b.name;
    }
}

}  // namespace
}  // namespace kalmor::test
