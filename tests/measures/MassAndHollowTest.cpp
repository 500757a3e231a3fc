// Swing weight and balance against the rigid body's closed forms, and the
// hollow compensation against M. McGuire's published diameters.
#include <gtest/gtest.h>

#include <cmath>

#include "core/measures/HollowCompensation.h"
#include "core/measures/MassProperties.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

TEST(MassProperties, AUniformRodSwingsAsMLSquaredOverThree) {
    constexpr int length = 200;
    constexpr double diameter = 0.3, density = 1.1;
    deflection::RodBody rod = uniformRod(length, diameter).rod;
    const double mass = density * std::sqrt(3.0) / 2 * diameter * diameter * length;
    measures::MassProperties p = measures::massProperties(rod, {density, 0});
    EXPECT_NEAR(p.massGrams, mass, 1e-12 * mass);
    EXPECT_NEAR(p.balanceFromButt, length / 2.0, 1e-10);
    EXPECT_NEAR(p.swingWeight, mass * length * length / 3, 1e-10 * p.swingWeight);
    // A tip-top of 0.5 g adds 0.5 L^2 and moves the balance towards the tip.
    rod.pointLoads = {{0, 0.5}};
    p = measures::massProperties(rod, {density, 0});
    EXPECT_NEAR(p.swingWeight, mass * length * length / 3 + 0.5 * length * length, 1e-10 * p.swingWeight);
    EXPECT_NEAR(p.balanceFromButt, (mass * length / 2 + 0.5 * length) / (mass + 0.5), 1e-10);
    EXPECT_NEAR(measures::gramSquareCentimetresPerOunceSquareInch, 182.8998, 1e-4);
}

TEST(MassProperties, ATaperedRodIsItsOwnIntegral) {
    // d = d0 + k s: mass and moments of (sqrt 3 / 2) rho d^2 about the butt, in closed form.
    constexpr int length = 100;
    constexpr double d0 = 0.2, k = 0.002, rho = 1.2;
    deflection::RodBody rod = taperedRod(length, [](int cm) { return d0 + k * cm; }).rod;
    const measures::MassProperties p = measures::massProperties(rod, {rho, 0});
    // With u = L - s from the butt, d = D - k u, D the butt's.
    const double D = d0 + k * length, L = length, c = rho * std::sqrt(3.0) / 2;
    auto moment = [&](int n) {  // integral of (D - k u)^2 u^n over 0..L
        return D * D * std::pow(L, n + 1) / (n + 1) - 2 * D * k * std::pow(L, n + 2) / (n + 2) + k * k * std::pow(L, n + 3) / (n + 3);
    };
    EXPECT_NEAR(p.massGrams, c * moment(0), 1e-12 * p.massGrams);
    EXPECT_NEAR(p.balanceFromButt, moment(1) / moment(0), 1e-10);
    EXPECT_NEAR(p.swingWeight, c * moment(2), 1e-10 * p.swingWeight);
}

TEST(HollowCompensation, McGuiresDiametersAtEqualStiffness) {
    const struct {
        double solid, wall, hollow;
    } published[] = {{0.300, 0.060, 0.3118}, {0.300, 0.080, 0.3039}, {0.250, 0.060, 0.2552}, {0.200, 0.040, 0.2079}};
    for (const auto& p : published) {
        const double d1 = measures::stiffnessKeepingDiameter(p.solid, p.wall);
        EXPECT_NEAR(d1, p.hollow, 0.00005) << p.solid << " " << p.wall;
        EXPECT_NEAR(std::pow(d1, 4) - std::pow(d1 - 2 * p.wall, 4), std::pow(p.solid, 4), 1e-14);
    }
    EXPECT_EQ(measures::stiffnessKeepingDiameter(0.2, 0.1), 0.2) << "the wall meets: solid";
    EXPECT_EQ(measures::stiffnessKeepingDiameter(0.2, 0), 0.2);
}

}  // namespace
}  // namespace kalmor::test
