#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/calc/TaperComputation.h"
#include "core/design/StressPoints.h"
#include "platform/RuntimeError.h"
#include "tests/calc/CalcRun.h"
#include "tests/support/Fixtures.h"
#include "tools/kalmor-calc/Options.h"

namespace kalmor::test {
namespace {

std::map<int, int16_t> stressPointsOf(const RodDesign& design) {
    std::map<int, int16_t> points;
    for (const StressPoint& point : stressPoints(design.stressCurve, design.rodLength)) points[point.position] = point.stress;
    return points;
}

std::map<int, float> guidesOf(const RodDesign& design) {
    std::map<int, float> guides;
    for (int p = 0; p <= design.rodLength; ++p)
        if (design.guideLoads[p] != 0) guides[p] = design.guideLoads[p];
    return guides;
}

TEST(KalmorCalcConvert, NothingChangedGivesTheSameBytesAndTheSameTaperToTheBit) {
    // The file of the original program, and one typed by hand in another spelling of the same numbers.
    std::string handTyped = fixture("ESSAI.KLR");
    handTyped.replace(handTyped.find("\r\n.085\r\n"), 8, "\r\n0.0850\r\n");
    handTyped.replace(handTyped.find("\r\n1.6\r\n"), 7, "\r\n1.60\r\n");
    for (const std::string& original : {fixture("ESSAI.KLR"), handTyped}) {
        const std::vector<std::vector<std::string>> conversions = {
            {},
            {"--length", "210", "--line-weight", ".085", "--line-length", "900", "--ferrule-position", "105"},
            {"--length", "210", "--keep-positions"},
        };
        for (const auto& changes : conversions) {
            Scenario s;
            s.writeFile("essai.klr", original);
            std::vector<std::string> arguments{"convert", "essai.klr", "--write", "nouveau.klr", "--format", "json"};
            arguments.insert(arguments.end(), changes.begin(), changes.end());
            const std::string converted = runCalc(s, arguments);
            EXPECT_EQ(converted, runCalc(s, {"taper", "essai.klr", "--format", "json"}));
            EXPECT_EQ(s.readFile("nouveau.klr"), original);
            EXPECT_EQ(s.readFile("essai.klr"), original);
        }
    }
}

TEST(KalmorCalcConvert, SevenFeetForAFourToSevenAndAHalfForAFive) {
    Scenario s;
    s.writeFile("SEPT4.KLR", fixture("SEPT4.KLR"));
    const std::string text =
        runCalc(s, {"convert", "SEPT4.KLR", "--length", "229", "--line-weight", ".0099", "--write", "SEPT6-5.KLR"});

    RodDesign converted = designOf(s.readFile("SEPT6-5.KLR"));
    EXPECT_EQ(converted.rodLength, 229);
    EXPECT_EQ(converted.lineWeight, 0.0099f);
    EXPECT_EQ(converted.lineLength, 900);
    EXPECT_EQ(converted.ferrulePosition, 115);  // 107 x 229 / 213 = 115.04
    EXPECT_EQ(converted.rodName, "Sept pieds soie 4");
    EXPECT_EQ(converted.swellLength, 10);
    EXPECT_EQ(converted.handleLength, 18);
    // The Garrison points of 213 cm each moved by 229/213 to the nearest centimetre.
    EXPECT_EQ(stressPointsOf(converted), (std::map<int, int16_t>{{0, 861}, {15, 861}, {27, 830}, {54, 790}, {81, 746},
                                                                 {108, 720}, {134, 696}, {161, 674}, {188, 659}, {229, 646}}));
    EXPECT_EQ(guidesOf(converted), (std::map<int, float>{{0, 0.4f}, {13, 0.2f}, {28, 0.2f}, {45, 0.2f}, {65, 0.25f},
                                                         {86, 0.25f}, {110, 0.3f}, {135, 0.3f}, {163, 0.5f}}));
    // What is printed is the taper of the design written.
    EXPECT_EQ(text, runCalc(s, {"taper", "SEPT6-5.KLR"}));
    EXPECT_NE(text.find("\nLongueur 229 cm,"), std::string::npos) << text;
    EXPECT_NE(text.find("\nSoie : 139.7 grains sur les 30 premiers pieds, classe AFTM 5\n"), std::string::npos) << text;
    EXPECT_NE(runCalc(s, {"taper", "SEPT4.KLR"}).find(", classe AFTM 4\n"), std::string::npos);
}

TEST(KalmorCalcConvert, KeptPositionsAndAGivenFerrule) {
    Scenario s;
    s.writeFile("sept.klr", fixture("SEPT4.KLR"));
    runCalc(s, {"convert", "sept.klr", "--length", "229", "--keep-positions", "--ferrule-position", "120", "--write",
                "long.klr"});
    const RodDesign converted = designOf(s.readFile("long.klr"));
    EXPECT_EQ(stressPointsOf(converted), (std::map<int, int16_t>{{0, 861}, {14, 861}, {25, 830}, {50, 790}, {75, 746},
                                                                 {100, 720}, {125, 696}, {150, 674}, {175, 659}, {229, 646}}));
    EXPECT_EQ(converted.ferrulePosition, 120);
    EXPECT_EQ(guidesOf(converted).count(163), 1u);
}

// A profile measured every 50 cm on the rod of "Essai".
const char* const measuredProfileCsv = "position (cm),diametre (mm)\n0,1.6\n50,5\n100,7.5\n150,9.55\n210,11\n";

TEST(KalmorCalcConvert, AMeasuredProfileCarriedToAnotherLengthAndBackGivesItsCurveBack) {
    Scenario s;
    s.writeFile("essai.klr", fixture("ESSAI.KLR"));
    s.writeFile("mesure.csv", measuredProfileCsv);
    runCalc(s, {"stress", "essai.klr", "--profile", "mesure.csv", "--write", "mesure.klr"});
    const std::map<int, int16_t> measured = stressPointsOf(designOf(s.readFile("mesure.klr")));
    ASSERT_EQ(measured.size(), 10u);
    EXPECT_NE(measured, stressPointsOf(designOf(fixture("ESSAI.KLR"))));

    for (const char* length : {"229", "300", "211"}) {
        runCalc(s, {"convert", "essai.klr", "--profile", "mesure.csv", "--length", length, "--write", "long.klr", "--force"});
        const RodDesign longer = designOf(s.readFile("long.klr"));
        EXPECT_EQ(longer.rodLength, std::stoi(length));
        EXPECT_EQ(stressPointsOf(longer).size(), measured.size()) << length;
        runCalc(s, {"convert", "long.klr", "--length", "210", "--write", "retour.klr", "--force"});
        EXPECT_EQ(stressPointsOf(designOf(s.readFile("retour.klr"))), measured) << length;
    }
}

// The design read is never the one written, by any name, even with --force;
// another existing design is replaced only with --force.
TEST(KalmorCalcConvert, TheDesignItselfIsNeverReplacedAndAnotherOnlyWithForce) {
    Scenario s;
    const std::string original = fixture("SEPT4.KLR");
    s.writeFile("sept.klr", original);
    s.writeFile("autre.klr", "old");
    std::filesystem::create_directory(s.directory() / "cannes");
    std::filesystem::create_symlink("../sept.klr", s.directory() / "cannes" / "lien.klr");
    for (const char* same : {"sept.klr", "SEPT.KLR", "./sept.klr", "cannes/../sept.klr", "cannes/lien.klr"}) {
        for (const bool force : {false, true}) {
            std::vector<std::string> arguments = {"convert", "sept.klr", "--length", "229", "--write", same};
            if (force) arguments.push_back("--force");
            EXPECT_THROW(runCalc(s, arguments), bench::UsageError) << same;
            EXPECT_EQ(s.readFile("sept.klr"), original) << same;
        }
    }
    for (const char* other : {"autre.klr", "AUTRE.KLR"}) {
        try {
            runCalc(s, {"convert", "sept.klr", "--length", "229", "--write", other});
            ADD_FAILURE() << other;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code(), runtime_error_code::fileAlreadyExists) << other;
        }
        EXPECT_EQ(s.readFile("autre.klr"), "old");
    }
    runCalc(s, {"convert", "sept.klr", "--length", "229", "--write", "AUTRE.KLR", "--force"});
    EXPECT_EQ(designOf(s.readFile("autre.klr")).rodLength, 229);
    EXPECT_EQ(s.readFile("sept.klr"), original);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(s.directory())) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"autre.klr", "cannes", "sept.klr"}));
}

}  // namespace
}  // namespace kalmor::test
