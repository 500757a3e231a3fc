// The natural frequencies against the exact roots of the cantilever's
// frequency equations (uniform, with a tip mass, linearly tapered).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/measures/BendingModes.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

constexpr double density = 0.8;                // g/cm3
constexpr double dynesPerKilogramForce = 980665;

double area(double diameter) { return 3 * std::sqrt(3.0) / 2 * std::pow(diameter / std::sqrt(3.0), 2); }
double bending(double diameter) { return caneModulus * dynesPerKilogramForce * handbookSecondMoment(diameter); }

deflection::RodBody uniformBody(int length, double diameter) {
    deflection::RodBody rod = uniformRod(length, diameter).rod;
    rod.caneDensity = density;
    return rod;
}

// beta L of a frequency (Hz) of a uniform rod: omega = (beta L)^2 sqrt(E I / (m L^4)).
double betaLength(double hertz, int length, double diameter) {
    const double omega = 2 * std::numbers::pi * hertz;
    return std::sqrt(omega / std::sqrt(bending(diameter) / (density * area(diameter) * std::pow(length, 4))));
}

TEST(Modes, AUniformRodHasTheRootsOfOnePlusCosCosh) {
    constexpr int length = 120;
    constexpr double diameter = 0.4;
    const measures::ModeFrequencies f = measures::bendingModes(uniformBody(length, diameter), {density, 0}, {}, caneModulus, length);
    EXPECT_NEAR(betaLength(f.first, length, diameter), 1.87510407, 2e-8);
    EXPECT_NEAR(betaLength(f.second, length, diameter), 4.69409113, 1e-7);  // 64 elements: 1e-8 of it
}

TEST(Modes, ATipMassLowersTheFirstModeAsTheFrequencyEquationSays) {
    // 1 + cos b cosh b + mu b (cos b sinh b - sin b cosh b) = 0, mu = M / (m L).
    constexpr int length = 100;
    constexpr double diameter = 0.35;
    const deflection::RodBody rod = uniformBody(length, diameter);
    const double rodMass = density * area(diameter) * length;
    const struct {
        double mu;
        double beta;
    } roots[] = {{0.1, 1.722742}, {0.5, 1.419964}, {1, 1.247917}, {5, 0.870021}};
    for (const auto& root : roots) {
        const measures::ModeFrequencies f =
            measures::bendingModes(rod, {density, 0}, {{0, root.mu * rodMass}}, caneModulus, length);
        EXPECT_NEAR(betaLength(f.first, length, diameter), root.beta, 2e-6) << root.mu;
    }
}

TEST(Modes, AVeryHeavyTipMassIsTheSpringOfTheRodUnderIt) {
    // For mu >> 1 the rod is a spring 3 E I / L^3 under the mass and 33/140 of
    // its own: (beta L)^4 = 3 / (mu + 33/140), to 1/mu^2. The iteration's
    // vectors collapse onto that mode at once and must be kept apart.
    constexpr int length = 100;
    constexpr double diameter = 0.35;
    const double rodMass = density * area(diameter) * length;
    for (const double mu : {1e3, 1e5}) {
        const measures::ModeFrequencies f =
            measures::bendingModes(uniformBody(length, diameter), {density, 0}, {{0, mu * rodMass}}, caneModulus, length);
        const double expected = std::pow(3 / (mu + 33.0 / 140), 0.25);
        EXPECT_NEAR(betaLength(f.first, length, diameter), expected, 1e-6 * expected) << mu;
        EXPECT_GT(f.second, 10 * f.first) << mu;
    }
}

TEST(Modes, ALinearlyTaperedRodHasItsPublishedCoefficients) {
    // omega_n = C_n / L^2 sqrt(E I_butt / (rho A_butt)), I as d^4 and A as d^2.
    constexpr int length = 180;
    constexpr double butt = 0.6;
    const struct {
        double c, first, second;
    } tapers[] = {{0.25, 5.823066, 18.4797}, {0.5, 4.625150, 19.5476}};
    for (const auto& taper : tapers) {
        deflection::RodBody rod = taperedRod(length, [&](int cm) { return butt * (taper.c + (1 - taper.c) * cm / length); }).rod;
        rod.caneDensity = density;
        const measures::ModeFrequencies f = measures::bendingModes(rod, {density, 0}, {}, caneModulus, length);
        const double scale = std::sqrt(bending(butt) / (density * area(butt))) / (length * length) / (2 * std::numbers::pi);
        EXPECT_NEAR(f.first / scale, taper.first, 2e-6) << taper.c;
        EXPECT_NEAR(f.second / scale, taper.second, 1e-4) << taper.c;
    }
}

TEST(Modes, TheFinishedRodAndATipMassVibrateSlowerThanTheBlank) {
    deflection::RodBody rod = taperedRod(210, [](int cm) { return 0.16 + 0.0014 * cm; }).rod;
    rod.caneDensity = 1.1;
    rod.varnishWeight = 0.003;
    rod.pointLoads = {{0, 0.2}, {40, 0.15}, {100, 0.2}, {105, 6}};
    const measures::RodModes modes = measures::rodModes(rod, caneModulus, 180, 5);
    const measures::ModeFrequencies bare = measures::bendingModes(rod, {1.1, 0}, {}, caneModulus, 180);
    EXPECT_EQ(modes.bare.first, bare.first);
    EXPECT_LT(modes.finished.first, modes.bare.first);
    EXPECT_LT(modes.withTipMass.first, modes.finished.first);
    EXPECT_LT(modes.finished.first, modes.finished.second);
}

TEST(Modes, ARodWithoutMassIsRefused) {
    EXPECT_THROW(measures::bendingModes(uniformRod(50, 0.3).rod, {0, 0}, {}, caneModulus, 50), std::invalid_argument);
}

}  // namespace
}  // namespace kalmor::test
