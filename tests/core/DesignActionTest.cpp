// The static test of a design: the tip load that drops the tip a third, and
// the share of the bend in each third under it.
#include <gtest/gtest.h>

#include "core/calc/DesignAction.h"
#include "core/calc/DesignDeflection.h"
#include "core/calc/GarrisonCurve.h"
#include "core/calc/TaperComputation.h"
#include "core/deflection/DeflectionSolver.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

RodDesign computedDesign(int16_t handle) {
    RodDesign design = typicalDesign();
    design.handleLength = handle;
    design.reelSeatLength = 10;
    placeGarrisonCurve(design);
    ProgressListener quiet;
    computeTaper(design, quiet);
    return design;
}

TEST(DesignAction, TheThirdLoadDropsTheTipAThirdOfTheFreeLength) {
    const RodDesign design = computedDesign(20);
    const auto action = designAction(design);
    ASSERT_TRUE(action.has_value());
    // Held at the top of the grip, 198 cm from the tip: the tip drops 66 cm.
    deflection::DeflectionSolver solver(deflectionInputOf(design, {}));
    const deflection::BentShape bent = solver.solve(action->thirdLoad);
    EXPECT_NEAR(bent.tipDrop, 66, 0.05);
    EXPECT_GT(solver.solve(action->thirdLoad + 0.05).tipDrop, 66);
    EXPECT_LT(solver.solve(action->thirdLoad - 0.05).tipDrop, 66);
    EXPECT_NEAR(action->bendShares[0] + action->bendShares[1] + action->bendShares[2], 1, 1e-9);
    // A taper for a stress falling from tip to butt bends most near the tip.
    EXPECT_GT(action->bendShares[0], action->bendShares[1]);
    EXPECT_GT(action->bendShares[1], action->bendShares[2]);
    EXPECT_EQ(action->bendShares, bent.bendShares);
}

TEST(DesignAction, NoneWhenTheGripCoversTheRodOrItsOwnWeightDropsItAThird) {
    EXPECT_FALSE(designAction(computedDesign(218)).has_value());
    EXPECT_FALSE(designAction(computedDesign(300)).has_value());
    RodDesign heavy = computedDesign(20);
    heavy.caneDensity = 200;  // the blank's own weight bends it past a third
    EXPECT_FALSE(designAction(heavy).has_value());
}

// The test behind the action: the shape under the third load, or why there is none.
TEST(DesignAction, TheStaticTestGivesTheBentShapeOrWhyThereIsNone) {
    const RodDesign design = computedDesign(20);
    const StaticTest test = staticTest(design);
    ASSERT_TRUE(test.bent.has_value());
    EXPECT_EQ(test.freeLength, 198);
    EXPECT_EQ(test.bent->load, designAction(design)->thirdLoad);
    EXPECT_NEAR(test.bent->tipDrop, 66, 0.05);
    EXPECT_EQ(test.bent->shape.size(), 199u);

    const StaticTest covered = staticTest(computedDesign(218));
    EXPECT_FALSE(covered.bent.has_value());
    EXPECT_EQ(covered.missing, NoThirdLoad::noFreeLength);
    EXPECT_EQ(covered.freeLength, 0);

    RodDesign heavy = computedDesign(20);
    heavy.caneDensity = 200;
    const StaticTest sagging = staticTest(heavy);
    EXPECT_FALSE(sagging.bent.has_value());
    EXPECT_EQ(sagging.missing, NoThirdLoad::sagsBeyondThird);
    EXPECT_GT(sagging.ownWeightDrop, 66);
    EXPECT_LT(sagging.ownWeightDrop, 198);

    RodDesign broken = computedDesign(20);
    broken.taperProfile[100] = 0;  // no section to bend there
    const StaticTest flat = staticTest(broken);
    EXPECT_FALSE(flat.bent.has_value());
    EXPECT_EQ(flat.missing, NoThirdLoad::cannotBend);
}

}  // namespace
}  // namespace kalmor::test
