#include <gtest/gtest.h>

#include "core/calc/Swell.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

// A 200 cm rod tapering evenly from 0.15 cm to 0.75 cm.
RodDesign evenTaper() {
    RodDesign design;
    design.rodLength = 200;
    recreateTable(design.taperProfile, 200);
    for (int i = 0; i <= 200; ++i) design.taperProfile[i] = static_cast<float>(0.15L + i * 0.003L);
    giveSwell(design, 10, 20, 10, "maxi");
    return design;
}

TEST(Swell, ZoneIsSwellThenHandleAndReelSeat) {
    const RodDesign design = evenTaper();
    const auto zone = swellZone(design);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->handleStart, 170);
    EXPECT_EQ(zone->swellStart, 160);
}

TEST(Swell, RisesInAStraightLineToTheTarget) {
    for (const char* mode : {"maxi", "mini"}) {
        RodDesign design = evenTaper();
        design.swellMode = mode;
        const FloatTable before = design.taperProfile;
        const float target = std::string(mode) == "maxi" ? before[200] : before[190];
        applySwell(design);
        const FloatTable& after = design.taperProfile;
        for (int i = 0; i < 160; ++i) EXPECT_EQ(after[i], before[i]) << mode << " " << i;
        const float rise = static_cast<float>(static_cast<long double>(target) - before[160]);
        for (int i = 160; i <= 170; ++i)
            EXPECT_EQ(after[i], static_cast<float>((i - 160) / 10.0L * rise + before[160])) << mode << " " << i;
        for (int i = 170; i <= 200; ++i) EXPECT_EQ(after[i], target) << mode << " " << i;
    }
}

TEST(Swell, NoSwellLengthLeavesTheProfile) {
    RodDesign design = evenTaper();
    design.swellLength = 0;
    const FloatTable before = design.taperProfile;
    applySwell(design);
    straightenSwell(design);
    for (int i = 0; i <= 200; ++i) EXPECT_EQ(design.taperProfile[i], before[i]) << i;
}

TEST(Swell, ZoneLongerThanTheRodIsLeftAlone) {
    struct Case {
        int16_t swell, handle, reelSeat;
    };
    for (const Case c : {Case{150, 40, 20}, Case{10, -5, 10}, Case{10, 20, -5}, Case{10, 20, 300}}) {
        RodDesign design = evenTaper();
        giveSwell(design, c.swell, c.handle, c.reelSeat, "mini");
        const FloatTable before = design.taperProfile;
        EXPECT_FALSE(swellZone(design));
        applySwell(design);
        straightenSwell(design);
        for (int i = 0; i <= 200; ++i) EXPECT_EQ(design.taperProfile[i], before[i]) << c.swell << " " << i;
    }
}

TEST(Swell, StraighteningContinuesTheTaper) {
    // "maxi": the line from the swell start to the butt diameter.
    RodDesign maxi = evenTaper();
    applySwell(maxi);
    straightenSwell(maxi);
    const FloatTable& line = maxi.taperProfile;
    const float rise = static_cast<float>(static_cast<long double>(line[200]) - line[160]);
    for (int i = 160; i <= 200; ++i)
        EXPECT_EQ(line[i], static_cast<float>((i - 160) / 40.0L * rise + line[160])) << i;

    // "mini": the butt had the diameter of the top of the reel seat, the line
    // through it goes on to the butt and gives the even taper back.
    RodDesign mini = evenTaper();
    const FloatTable before = mini.taperProfile;
    mini.swellMode = "mini";
    applySwell(mini);
    EXPECT_EQ(mini.taperProfile[200], before[190]);
    straightenSwell(mini);
    for (int i = 160; i <= 200; ++i) EXPECT_NEAR(mini.taperProfile[i], before[i], 1e-6) << i;
}

}  // namespace
}  // namespace kalmor::test
