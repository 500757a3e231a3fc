// The calculations on each path this processor has, float for float against
// the plain one-at-a-time order: the fixtures' designs, ten thousand random
// designs from a fixed seed, and loads that take the formula's own order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "core/fileformats/DesignFileFormat.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RandomDesigns.h"
#include "tests/support/TypicalRod.h"
#include "tests/core/calc/PlainComparison.h"

namespace kalmor::test {
namespace {

std::string pathName(const ::testing::TestParamInfo<MomentSumPath>& info) {
    return info.param == MomentSumPath::wide ? "Wide" : "X87";
}

class BitIdentity : public ::testing::TestWithParam<MomentSumPath> {};

TEST_P(BitIdentity, FixtureDesigns) {
    // The files hold a stress curve and no profile: the taper of the curve,
    // the stress from that taper, and the taper of the curve that gives.
    for (const char* name : {"ESSAI.KLR", "SEPT4.KLR", "EVIDEE.KLR"}) {
        RodDesign design;
        readDesign(fixture(name), design);
        EXPECT_TRUE(taperIsPlain(design, GetParam())) << name;
        EXPECT_TRUE(stressIsPlain(design, GetParam())) << name;
        EXPECT_TRUE(taperIsPlain(design, GetParam())) << name;
    }
}

// A ferrule of 16.8 t, a float with every bit used to the gram, where the cane
// weighs a few hundredths of a milligram a centimetre, unvarnished: the load
// there, ferrule and cane together, needs more bits than a double has, and
// the taper adds that load's terms in the formula's order.
TEST_P(BitIdentity, LoadsBeyondADouble) {
    RodDesign design = typicalDesign(240);
    design.ferruleWeight = 16777215;
    design.ferrulePosition = 60;
    design.caneDensity = 0.001f;
    design.varnishWeight = 0;
    placeGarrisonCurve(design);
    RodDesign copy = design;
    ProgressListener silent;
    CalculationTables work;
    computeTaper(copy, silent, work);
    const long double load = static_cast<long double>(work.pointLoads[60]) + work.segmentWeights[60];
    ASSERT_NE(static_cast<long double>(static_cast<double>(load)), load);
    EXPECT_TRUE(taperIsPlain(design, GetParam()));
    EXPECT_TRUE(stressIsPlain(design, GetParam()));
}

// Ten thousand random designs in ten runs of a thousand, each from its own seed.
constexpr int randomRuns = 10;
constexpr int designsPerRun = 1000;

class RandomBitIdentity : public ::testing::TestWithParam<std::tuple<MomentSumPath, int>> {};

TEST_P(RandomBitIdentity, TaperAndStressOfEachDesign) {
    const auto [path, run] = GetParam();
    RandomDesigns designs(0x4b41'4c4d'4f52'0000u + static_cast<unsigned>(run));
    for (int n = 0; n < designsPerRun; ++n) {
        RodDesign design = designs.next();
        const std::string which = "design " + std::to_string(n) + " of run " + std::to_string(run) + ", " +
                                  std::to_string(design.rodLength) + " cm";
        ASSERT_TRUE(taperIsPlain(design, path)) << which;
        ASSERT_TRUE(stressIsPlain(design, path)) << which;
        designs.roughen(design.taperProfile, 0.05);
        ASSERT_TRUE(stressIsPlain(design, path)) << which << ", roughened";
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, BitIdentity, ::testing::ValuesIn(pathsOfThisProcessor()), pathName);
INSTANTIATE_TEST_SUITE_P(Paths, RandomBitIdentity,
                         ::testing::Combine(::testing::ValuesIn(pathsOfThisProcessor()), ::testing::Range(0, randomRuns)),
                         [](const ::testing::TestParamInfo<std::tuple<MomentSumPath, int>>& info) {
                             return std::string(std::get<0>(info.param) == MomentSumPath::wide ? "Wide" : "X87") +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kalmor::test
