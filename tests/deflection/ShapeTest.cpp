// What every bent shape must satisfy, whatever the rod.
#include <gtest/gtest.h>

#include <cmath>

#include "core/deflection/DeflectionSolver.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

deflection::DeflectionInput fittedRod() {
    deflection::DeflectionInput input = taperedRod(230, [](int cm) { return 0.17 + 0.0029 * cm; });
    input.clamp = 187.25;
    input.rod.caneDensity = 1.04;
    input.rod.varnishWeight = 0.002;
    input.rod.pointLoads = {{20, 0.3}, {57, 0.4}, {115, 9.5}, {200, 40}};
    return input;
}

TEST(Shape, OnePointAWholeCentimetreFromTheTipToTheClamp) {
    deflection::DeflectionSolver solver(fittedRod());
    const deflection::BentShape bent = solver.solve(30);
    ASSERT_EQ(bent.shape.size(), 189u);
    for (std::size_t i = 0; i + 1 < bent.shape.size(); ++i) EXPECT_EQ(bent.shape[i].position, static_cast<double>(i));
    const deflection::ShapePoint& clamp = bent.shape.back();
    EXPECT_EQ(clamp.position, 187.25);
    EXPECT_EQ(clamp.x, 0);
    EXPECT_EQ(clamp.y, 0);
    EXPECT_NEAR(clamp.angle, 0, 1e-9);
    EXPECT_EQ(bent.shape.front().x, bent.tipReach);
    EXPECT_EQ(bent.shape.front().y, bent.tipDrop);
    EXPECT_EQ(bent.shape.front().angle, bent.tipAngle);
}

TEST(Shape, TheRodKeepsItsLengthAndBendsDownwardsOnly) {
    deflection::DeflectionSolver solver(fittedRod());
    const deflection::BentShape bent = solver.solve(120);
    double arc = 0;
    for (std::size_t i = 0; i + 1 < bent.shape.size(); ++i) {
        const auto& a = bent.shape[i];
        const auto& b = bent.shape[i + 1];
        const double chord = std::hypot(a.x - b.x, a.y - b.y);
        EXPECT_LE(chord, b.position - a.position + 1e-12) << a.position;
        EXPECT_GT(chord, (b.position - a.position) * 0.999) << a.position;
        EXPECT_GE(a.angle, b.angle) << "the slope grows towards the tip at " << a.position;
        arc += chord;
    }
    EXPECT_NEAR(arc, 187.25, 0.01);
    EXPECT_LT(bent.tipReach, 187.25);
    EXPECT_GT(bent.tipDrop, 0);
}

TEST(Shape, TheSharesOfTheBendAddUpToTheWhole) {
    deflection::DeflectionSolver solver(fittedRod());
    for (const double load : {1.0, 50.0, 500.0}) {
        const deflection::BentShape bent = solver.solve(load);
        const auto& s = bent.bendShares;
        EXPECT_NEAR(s[0] + s[1] + s[2], 1, 1e-12);
        for (const double share : s) EXPECT_GT(share, 0);
    }
    // A uniform rod under a tip load bends most where the moment is largest: at the butt.
    deflection::DeflectionSolver uniform(uniformRod(90, 0.4));
    const auto shares = uniform.solve(5).bendShares;
    EXPECT_LT(shares[0], shares[1]);
    EXPECT_LT(shares[1], shares[2]);
}

TEST(Shape, AnotherModulusIsTheSameShapeUnderProportionalLoads) {
    deflection::DeflectionInput soft = fittedRod();
    deflection::DeflectionInput stiff = soft;
    stiff.modulus *= 2;
    stiff.rod.caneDensity *= 2;
    stiff.rod.varnishWeight *= 2;
    for (auto& load : stiff.rod.pointLoads) load.grams *= 2;
    const deflection::BentShape a = deflection::DeflectionSolver(soft).solve(40);
    const deflection::BentShape b = deflection::DeflectionSolver(stiff).solve(80);
    EXPECT_NEAR(a.tipDrop, b.tipDrop, 1e-9 * a.tipDrop);
    EXPECT_NEAR(a.tipAngle, b.tipAngle, 1e-9 * a.tipAngle);
    EXPECT_NEAR(2 * a.maxStress, b.maxStress, 1e-9 * b.maxStress);
}

TEST(Shape, LoadsBeyondTheClampDoNotBendTheRod) {
    deflection::DeflectionInput input = fittedRod();
    const deflection::BentShape with = deflection::DeflectionSolver(input).solve(25);
    input.rod.pointLoads.pop_back();  // the 40 g at 200 cm, beyond the clamp
    const deflection::BentShape without = deflection::DeflectionSolver(input).solve(25);
    EXPECT_EQ(with.tipDrop, without.tipDrop);
}

TEST(Shape, AHeavierLoadDropsTheTipFurther) {
    deflection::DeflectionSolver solver(fittedRod());
    double previous = solver.solve(0).tipDrop;
    EXPECT_GT(previous, 0) << "the rod's own weight and fittings bend it";
    for (const double load : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
        const double drop = solver.solve(load).tipDrop;
        EXPECT_GT(drop, previous) << load;
        EXPECT_LT(drop, 187.25);
        previous = drop;
    }
}

TEST(Shape, NoLoadAtAllLeavesTheRodStraight) {
    deflection::DeflectionSolver solver(uniformRod(50, 0.3));
    const deflection::BentShape bent = solver.solve(0);
    // Exact but for the cosine of pi/2 in doubles (6e-17).
    EXPECT_NEAR(bent.tipDrop, 0, 1e-12);
    EXPECT_NEAR(bent.tipReach, 50, 1e-12);
    EXPECT_EQ(bent.tipAngle, 0);
    EXPECT_EQ(bent.maxStress, 0);
}

}  // namespace
}  // namespace kalmor::test
