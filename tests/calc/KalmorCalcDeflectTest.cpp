// deflect through the command line, on design files and measured profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <string>

#include "core/calc/DesignDeflection.h"
#include "core/calc/TaperComputation.h"
#include "core/deflection/DeflectionSolver.h"
#include "tests/calc/CalcRun.h"
#include "tests/calc/DeflectFixtures.h"
#include "tests/deflection/ClosedFormCantilever.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

// A rod of 100 cm without handle, measured 5 mm across the flats everywhere.
void writeUniformRod(Scenario& s) {
    RodDesign design = typicalDesign(100);
    s.writeFile("uniforme.klr", writeDesignText(design));
    s.writeFile("uniforme.csv", "position cm,diametre mm\n0,5\n100,5\n");
}

TEST(KalmorCalcDeflect, AUniformMeasuredRodBendsAsTheClosedFormSays) {
    Scenario s;
    writeUniformRod(s);
    const double stiffness = hexagonStiffness(0.5, 300000);
    std::vector<std::string> arguments = {"uniforme.klr", "--profile", "uniforme.csv", "--no-self-weight",
                                          "--modulus", "300000", "--format", "json"};
    const double alphas[] = {0.5, 3, 10};
    for (const double alpha : alphas) {
        char load[32];
        std::snprintf(load, sizeof load, "%.17g", alpha * stiffness / 1e4);
        arguments.insert(arguments.end(), {"--load", load});
    }
    const std::string json = runDeflect(s, arguments);
    const std::vector<double> drops = jsonNumbers(json, "tipDropCm"), angles = jsonNumbers(json, "tipAngleDeg");
    ASSERT_EQ(drops.size(), 3u) << json;
    for (std::size_t i = 0; i < 3; ++i) {
        const EndLoadSolution exact = endLoadSolution(alphas[i]);
        EXPECT_NEAR(drops[i], exact.drop * 100, 5e-5 * exact.drop * 100) << alphas[i];
        EXPECT_NEAR(angles[i], exact.tipAngle * 180 / std::numbers::pi, 5e-5 * exact.tipAngle * 180 / std::numbers::pi);
    }
    const nlohmann::json document = nlohmann::json::parse(json);
    EXPECT_EQ(document["format"], 2);
    EXPECT_EQ(document["modulusKgCm2"], 300000);
    EXPECT_EQ(document["clampCm"], 100);
    EXPECT_EQ(document["freeLengthCm"], 100);
    EXPECT_EQ(document["selfWeight"], false);
    EXPECT_TRUE(document["thirdLoadG"].is_null());
}

TEST(KalmorCalcDeflect, TheRodIsHeldAtTheTopOfTheGripUnlessToldOtherwise) {
    Scenario s;
    writeTypicalRod(s);
    std::string json = runDeflect(s, {"rod.klr", "--load", "40", "--format", "json"});
    EXPECT_EQ(jsonNumbers(json, "clampCm"), std::vector<double>{198});
    EXPECT_EQ(jsonNumbers(json, "positionCm").size(), 199u) << "one point a centimetre, 0 to 198";
    json = runDeflect(s, {"rod.klr", "--load", "40", "--clamp", "150.5", "--format", "json"});
    EXPECT_EQ(jsonNumbers(json, "freeLengthCm"), std::vector<double>{150.5});
    const std::vector<double> positions = jsonNumbers(json, "positionCm");
    ASSERT_EQ(positions.size(), 152u);
    EXPECT_EQ(positions.back(), 150.5);
    EXPECT_EQ(positions[150], 150);
}

TEST(KalmorCalcDeflect, TheRodsOwnWeightBendsItFurther) {
    Scenario s;
    writeTypicalRod(s);
    const double with = jsonNumbers(runDeflect(s, {"rod.klr", "--load", "30", "--format", "json"}), "tipDropCm").at(0);
    const std::string bare = runDeflect(s, {"rod.klr", "--load", "30", "--no-self-weight", "--format", "json"});
    EXPECT_GT(with, jsonNumbers(bare, "tipDropCm").at(0) + 1);
    EXPECT_EQ(nlohmann::json::parse(bare)["selfWeight"], false);
}

TEST(KalmorCalcDeflect, NoLoadAtTheTipIsTheSagUnderTheRodsOwnWeight) {
    Scenario s;
    RodDesign design = writeTypicalRod(s);
    ProgressListener quiet;
    computeTaper(design, quiet);
    const double sag = deflection::DeflectionSolver(deflectionInputOf(design, {})).solve(0).tipDrop;
    const double printed = jsonNumbers(runDeflect(s, {"rod.klr", "--load", "0", "--format", "json"}), "tipDropCm").at(0);
    EXPECT_GT(sag, 1);
    EXPECT_NEAR(printed, sag, 1e-6 * sag);
    const std::string bare = runDeflect(s, {"rod.klr", "--load", "0", "--no-self-weight", "--format", "json"});
    EXPECT_EQ(jsonNumbers(bare, "tipDropCm").at(0), 0) << "nothing bends a weightless rod";
}

TEST(KalmorCalcDeflect, AnotherModulusGivesTheSameShapeUnderAProportionalLoad) {
    Scenario s;
    writeTypicalRod(s);
    const std::string soft = runDeflect(s, {"rod.klr", "--load", "30", "--no-self-weight", "--modulus-psi", "3000000",
                                            "--format", "json"});
    const std::string stiff = runDeflect(s, {"rod.klr", "--load", "60", "--no-self-weight", "--modulus-psi", "6000000",
                                             "--format", "json"});
    // JSON numbers are floats: each within half a float's step of the solution.
    const double modulus = 3e6 * kilogramsPerSquareCentimetrePerPsi;
    EXPECT_NEAR(jsonNumbers(soft, "modulusKgCm2").at(0), modulus, modulus * 1.2e-7);
    const double drop = jsonNumbers(stiff, "tipDropCm").at(0), stress = jsonNumbers(stiff, "maxStressKgCm2").at(0);
    EXPECT_NEAR(jsonNumbers(soft, "tipDropCm").at(0), drop, 1e-6 + drop * 1.2e-7);
    EXPECT_NEAR(jsonNumbers(soft, "maxStressKgCm2").at(0) * 2, stress, 1e-5 + stress * 1.2e-7);
}

// The expected text, written here from the core's own solution of the design.
TEST(KalmorCalcDeflect, TheTextGivesTipStressAndBendOfEachLoad) {
    Scenario s;
    RodDesign design = writeTypicalRod(s);
    ProgressListener quiet;
    computeTaper(design, quiet);
    deflection::DeflectionSolver solver(deflectionInputOf(design, {}));
    const deflection::BentShape bent = solver.solve(45);
    char expected[1024];
    std::snprintf(expected, sizeof expected,
                  "Essai\n"
                  "Module 450000 kg/cm2 (6.40 millions de psi)\n"
                  "Encastrement à 198 cm de la pointe, longueur libre 198 cm\n"
                  "Poids propre compris : canne, vernis, anneaux et virole.\n"
                  "\n"
                  "Charge de 45 g à la pointe\n"
                  "  pointe abaissée de %.2f cm (%.2f in), portée %.2f cm (%.2f in)\n"
                  "  angle de la pointe %.1f° sous l'horizontale\n"
                  "  contrainte maximale %.0f kg/cm2 à %.2f cm de la pointe\n"
                  "  flexion par tiers : pointe %.0f %%, milieu %.0f %%, talon %.0f %%\n",
                  bent.tipDrop, bent.tipDrop / 2.54, bent.tipReach, bent.tipReach / 2.54, bent.tipAngle, bent.maxStress,
                  bent.maxStressAt, bent.bendShares[0] * 100, bent.bendShares[1] * 100, bent.bendShares[2] * 100);
    EXPECT_EQ(runDeflect(s, {"rod.klr", "--load", "45"}), expected);
}

TEST(KalmorCalcDeflect, TheThirdLoadAndItsShapeComeLast) {
    Scenario s;
    writeTypicalRod(s);
    const std::string json = runDeflect(s, {"rod.klr", "--load", "10", "--third", "--format", "json"});
    const std::vector<double> loads = jsonNumbers(json, "loadG"), drops = jsonNumbers(json, "tipDropCm");
    const std::vector<double> third = jsonNumbers(json, "thirdLoadG");
    ASSERT_EQ(loads.size(), 2u);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(loads[0], 10);
    EXPECT_EQ(loads[1], third[0]);
    EXPECT_EQ(std::round(third[0] * 100) / 100, third[0]);
    EXPECT_NEAR(drops[1], 198.0 / 3, 0.02);
    const std::string text = runDeflect(s, {"rod.klr", "--third"});
    char line[96];
    std::snprintf(line, sizeof line, "\nCharge du tiers : %.2f g (pointe abaissée d'un tiers de la longueur libre)\n", third[0]);
    EXPECT_NE(text.find(line), std::string::npos) << text;
}

TEST(KalmorCalcDeflect, CsvGivesTheShapesSideBySide) {
    Scenario s;
    writeTypicalRod(s);
    const std::string json = runDeflect(s, {"rod.klr", "--load", "20", "--load", "12.5", "--format", "json"});
    const std::string csv = runDeflect(s, {"rod.klr", "--load", "20", "--load", "12.5", "--format", "csv"});
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "position_cm,x_20g_cm,y_20g_cm,angle_20g_deg,x_12.5g_cm,y_12.5g_cm,angle_12.5g_deg");
    const std::vector<double> x = jsonNumbers(json, "xCm"), y = jsonNumbers(json, "yCm"), angle = jsonNumbers(json, "angleDeg");
    ASSERT_EQ(x.size(), 2 * 199u);
    // The CSV's four decimals of each point, the JSON's float of it.
    for (std::size_t p = 0; p < 199; ++p) {
        ASSERT_TRUE(std::getline(lines, line));
        std::vector<double> fields;
        std::stringstream record(line);
        for (std::string field; std::getline(record, field, ',');) fields.push_back(std::stod(field));
        const std::vector<double> expected{static_cast<double>(p), x[p], y[p], angle[p], x[199 + p], y[199 + p], angle[199 + p]};
        ASSERT_EQ(fields.size(), expected.size()) << line;
        for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_NEAR(fields[i], expected[i], 5e-5 + std::abs(expected[i]) * 1.2e-7) << line;
        EXPECT_EQ(line.substr(line.rfind('.')).size(), 5u) << line;
    }
    EXPECT_FALSE(std::getline(lines, line));
}

TEST(KalmorCalcDeflect, ThePictureIsAPngOfThePageAtItsScale) {
    Scenario s;
    writeTypicalRod(s);
    for (const int scale : {1, 2}) {
        runDeflect(s, {"rod.klr", "--load", "20", "--png", "flexion.png", "--scale", std::to_string(scale)});
        const std::string png = s.readFile("flexion.png");
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(png.substr(1, 3), "PNG");
        const auto big = [&](std::size_t at) {
            return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
        };
        EXPECT_EQ(big(16), 640u * scale);
        EXPECT_EQ(big(20), 480u * scale);
    }
}

// The SVG beside the PNG: XML, one bent shape per load, each in its own line style.
TEST(KalmorCalcDeflect, TheSvgHasOnePathPerLoadInItsOwnStyle) {
    Scenario s;
    writeTypicalRod(s);
    runDeflect(s, {"rod.klr", "--load", "20", "--load", "60", "--third", "--png", "flexion.png", "--svg", "flexion.svg"});
    EXPECT_EQ(s.readFile("flexion.png").substr(1, 3), "PNG");
    const std::string out = commandOutput("python3 '" KALMOR_TEST_SUPPORT "/svg_strokes.py' '" +
                                          (s.directory() / "flexion.svg").string() + "' && echo parsed");
    ASSERT_NE(out.find("parsed"), std::string::npos) << out.substr(0, 300);
    std::istringstream lines(out);
    std::vector<std::string> colours;
    std::vector<double> bottoms;
    for (std::string width, colour, top, bottom, left, right; lines >> width >> colour >> top >> bottom >> left >> right;)
        if (width == "0.45") {
            colours.push_back(colour);
            bottoms.push_back(std::stod(bottom));
        }
    ASSERT_EQ(colours.size(), 3u) << out;
    EXPECT_EQ(std::set<std::string>(colours.begin(), colours.end()).size(), 3u);
    // The heavier the load, the lower the tip: 20 g, 60 g and the third load in their order.
    const double third = jsonNumbers(runDeflect(s, {"rod.klr", "--third", "--format", "json"}), "thirdLoadG").at(0);
    const std::vector<double> loads{20, 60, third};
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = 0; b < 3; ++b)
            if (loads[a] < loads[b]) {
                EXPECT_LT(bottoms[a], bottoms[b]) << loads[a] << " g and " << loads[b] << " g";
            }
}

}  // namespace
}  // namespace kalmor::test
