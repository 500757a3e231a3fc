#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/TaperComputation.h"
#include "tests/support/WorkedExample.h"

namespace kalmor::test {
namespace {

using ld = long double;

// Printed to four significant figures.
::testing::AssertionResult fourFigures(float actual, double printed) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(std::fabs(printed))) - 3);
    if (std::fabs(actual - printed) <= magnitude / 2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << printed << " to four figures";
}

class WorkedExample : public ::testing::Test {
protected:
    void SetUp() override {
        ProgressListener silent;
        computeTaper(design, silent, work);
    }
    RodDesign design = workedExampleDesign();
    CalculationTables work;
};

TEST_F(WorkedExample, TablesAsPrinted) {
    const WorkedExampleTables& published = publishedWorkedExample;
    const struct {
        const FloatTable& table;
        const double (&printed)[4];
    } expected[] = {
        {work.pointLoads, published.pointLoads},
        {work.bendingMoments, published.bendingMoments},
        {design.taperProfile, published.taperProfile},
        {work.segmentWeights, published.segmentWeights},
    };
    for (const auto& row : expected) {
        ASSERT_EQ(row.table.upperBound(), 3);
        for (int i = 0; i < 4; ++i) {
            if (row.printed[i] == 0)
                EXPECT_EQ(row.table[i], 0.0f) << "at " << i;
            else
                EXPECT_TRUE(fourFigures(row.table[i], row.printed[i])) << "at " << i;
        }
    }
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(design.stressPerCm[i], published.stressPerCm) << i;
    EXPECT_EQ(design.hollowStart, published.hollowStart);
}

// Every stored float follows from the formulas evaluated in long double and
// rounded once at each store, in the order of the model.
TEST_F(WorkedExample, EveryStoredFloatFollowsTheFormulas) {
    const ld e = static_cast<ld>(1.0f / 3.0f);
    const ld root3 = sqrtl(3.0L);
    const ld lineWeight = 0.01f, density = 1.15f, varnish = 0.08f;
    const auto f = [](ld x) { return static_cast<float>(x); };

    const float load0 = f(f(1000 * lineWeight) + 0.0L + lineWeight);
    const float load1 = f(0.0L + 0.0L + lineWeight);
    const float d0 = f(static_cast<ld>(0.1f) / 10);
    const float m1 = f(f(0.0L + (load0 + 0.0L) * 1 * 4.0L) + (load1 + 0.0L) * 0 * 4.0L);
    const float d1 = f(powl(m1 / (100 * 120.0L), e));
    const float w1 = f(f(powl(d0, 2) * root3 * density / 2) + (d0 + static_cast<ld>(d1)) * root3 * varnish);
    float m2 = f(0.0L + (load0 + 0.0L) * 2 * 4.0L);
    m2 = f(m2 + (load1 + static_cast<ld>(w1)) * 1 * 4.0L);
    const float d2 = f(powl(m2 / (100 * 120.0L), e));
    const float w2 = f(f(powl(d1, 2) * root3 * density / 2) + (d1 + static_cast<ld>(d2)) * root3 * varnish);
    float m3 = f(0.0L + (load0 + 0.0L) * 3 * 4.0L);
    m3 = f(m3 + (load1 + static_cast<ld>(w1)) * 2 * 4.0L);
    m3 = f(m3 + (load1 + static_cast<ld>(w2)) * 1 * 4.0L);
    const float d3 = f(powl(m3 / (100 * 120.0L), e));
    const float w3 = f(f(powl(d2, 2) * root3 * density / 2) + (d2 + static_cast<ld>(d3)) * root3 * varnish);

    EXPECT_EQ(work.pointLoads[0], load0);
    EXPECT_EQ(work.pointLoads[2], load1);
    EXPECT_EQ(work.bendingMoments[1], m1);
    EXPECT_EQ(work.bendingMoments[2], m2);
    EXPECT_EQ(work.bendingMoments[3], m3);
    EXPECT_EQ(design.taperProfile[0], d0);
    EXPECT_EQ(design.taperProfile[1], d1);
    EXPECT_EQ(design.taperProfile[2], d2);
    EXPECT_EQ(design.taperProfile[3], d3);
    EXPECT_EQ(work.segmentWeights[1], w1);
    EXPECT_EQ(work.segmentWeights[2], w2);
    EXPECT_EQ(work.segmentWeights[3], w3);
}

}  // namespace
}  // namespace kalmor::test
