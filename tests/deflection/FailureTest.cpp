// Inputs without a solution and loads beyond what the solver can resolve.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "core/deflection/DeflectionSolver.h"
#include "core/deflection/HexagonSection.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

TEST(Failure, InputsWithoutASolutionAreRefused) {
    struct Case {
        const char* what;
        void (*spoil)(deflection::DeflectionInput&);
        const char* message;
    };
    const Case cases[] = {
        {"clamp at the tip", [](auto& in) { in.clamp = 0; }, "encastrement hors de la canne"},
        {"clamp past the butt", [](auto& in) { in.clamp = 40.5; }, "encastrement hors de la canne"},
        {"clamp not a number", [](auto& in) { in.clamp = std::numeric_limits<double>::quiet_NaN(); }, "encastrement"},
        {"no modulus", [](auto& in) { in.modulus = 0; }, "module"},
        {"negative modulus", [](auto& in) { in.modulus = -450000; }, "module"},
        {"infinite modulus", [](auto& in) { in.modulus = std::numeric_limits<double>::infinity(); }, "module"},
        {"zero diameter", [](auto& in) { in.rod.profile[7].diameter = 0; }, "diamètre nul à 7 cm"},
        {"zero diameter between centimetres", [](auto& in) { in.rod.profile.insert(in.rod.profile.begin() + 8, {7.5, 0}); },
         "diamètre nul à 7.5 cm"},
        {"one diameter", [](auto& in) { in.rod.profile.resize(1); }, "profil"},
        {"profile going back", [](auto& in) { in.rod.profile[9].position = 7.5; }, "ordre"},
        {"profile not from the tip", [](auto& in) { in.rod.profile[0].position = -1; }, "ordre"},
        {"density not a number", [](auto& in) { in.rod.varnishWeight = std::numeric_limits<double>::quiet_NaN(); }, "poids"},
        {"bore without a wall", [](auto& in) { in.rod.bore = {10, 0, 0.1}; }, "paroi"},
        {"load not a number", [](auto& in) { in.rod.pointLoads = {{std::numeric_limits<double>::infinity(), 1}}; }, "charge"},
        {"negative density", [](auto& in) { in.rod.caneDensity = -1.15; }, "poids"},
        {"negative guide", [](auto& in) { in.rod.pointLoads = {{10, -1}}; }, "charge"},
        {"negative wall", [](auto& in) { in.rod.bore = {20, -0.1, 0.1}; }, "évidement"},
        {"negative butt wall", [](auto& in) { in.rod.bore = {20, 0.1, -0.1}; }, "évidement"},
        {"a trunk", [](auto& in) { in.rod.profile[12].diameter = 100.5; }, "diamètre de plus d'un mètre à 12 cm"},
    };
    for (const Case& c : cases) {
        deflection::DeflectionInput input = uniformRod(40, 0.3);
        c.spoil(input);
        try {
            deflection::DeflectionSolver solver(input);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST(Failure, AZeroDiameterBeyondTheClampDoesNotMatter) {
    deflection::DeflectionInput input = uniformRod(40, 0.3);
    input.clamp = 30;
    input.rod.profile[40].diameter = 0;
    EXPECT_GT(deflection::DeflectionSolver(input).solve(3).tipDrop, 0);
}

TEST(Failure, ANegativeOrNonFiniteTipLoadIsRefused) {
    deflection::DeflectionSolver solver(uniformRod(40, 0.3));
    EXPECT_THROW(solver.solve(-1), std::invalid_argument);
    EXPECT_THROW(solver.solve(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(solver.solve(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST(Failure, AStepThatCannotCutTheRodIsRefused) {
    deflection::DeflectionSolver solver(uniformRod(40, 0.3));
    for (const double step : {0.0, -1.0, 1e-9, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(solver.solveWithStep(3, step), std::invalid_argument) << step;
    EXPECT_TRUE(solver.solveWithStep(3, 40).has_value()) << "a step longer than a centimetre is cut at each centimetre";
}

TEST(Failure, ALoadTooLargeToResolveNamesTheLargestLoadSolved) {
    deflection::DeflectionSolver solver(uniformRod(100, 0.5));
    try {
        solver.solve(1e12);
        FAIL() << "a load of a million tonnes was solved";
    } catch (const deflection::NoConvergence& error) {
        EXPECT_EQ(error.load(), 1e12);
        const double largest = solver.largestSolved();
        EXPECT_GT(largest, 1e6);
        EXPECT_LT(largest, 1e12);
        const deflection::BentShape bent = solver.solve(largest);
        EXPECT_GT(bent.tipDrop, 99) << "hanging nearly straight down";
        EXPECT_LT(bent.tipDrop, 100);
        EXPECT_THROW(solver.solve(largest * 2), deflection::NoConvergence);
    }
}

TEST(Failure, AShortFreeLengthGivesUpToo) {
    // Its grid stops growing once the step is shorter than its pieces.
    deflection::DeflectionInput input = uniformRod(40, 0.3);
    input.clamp = 0.001;
    deflection::DeflectionSolver solver(input);
    EXPECT_NEAR(solver.solve(50).tipReach, 0.001, 1e-12);
    EXPECT_THROW(solver.solve(1e300), deflection::NoConvergence);
}

TEST(Failure, NoThirdWhenTheRodsOwnWeightDropsTheTipFurther) {
    deflection::DeflectionInput input = uniformRod(200, 0.2);
    input.rod.caneDensity = 1.44;  // about 0.05 g a centimetre
    deflection::DeflectionSolver solver(input);
    EXPECT_GT(solver.solve(0).tipDrop, 200.0 / 3);
    try {
        solver.thirdLoad();
        FAIL() << "a third load was found";
    } catch (const deflection::DropOutOfReach& error) {
        EXPECT_GT(error.dropWithoutTipLoad(), 200.0 / 3);
    }
}

TEST(HexagonSection, TheSecondMomentOfTheHexagonAndOfItsTube) {
    // 5 sqrt(3) / 144 = 0.06014...
    EXPECT_NEAR(deflection::hexagonSecondMoment(1), 0.0601407, 1e-7);
    EXPECT_NEAR(deflection::hexagonSecondMoment(0.5), 0.0601407 / 16, 1e-8);
    EXPECT_NEAR(deflection::hexagonSecondMoment(1, 0.5), 0.0601407 * (1 - 1.0 / 16), 1e-7);
    EXPECT_NEAR(deflection::hexagonSecondMoment(0.37), handbookSecondMoment(0.37), 1e-15);
    EXPECT_NEAR(deflection::hexagonArea(1, 0.5), 6 * std::pow(1 / std::sqrt(3.0), 2) * std::sqrt(3.0) / 4 * 0.75, 1e-15);
    EXPECT_NEAR(deflection::hexagonPerimeter(1), 6 / std::sqrt(3.0), 1e-15);
}

}  // namespace
}  // namespace kalmor::test
