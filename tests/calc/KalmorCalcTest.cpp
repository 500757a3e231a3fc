#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "core/fileformats/DesignFileFormat.h"
#include "platform/real/DirectoryFileSystem.h"
#include "ui/Session.h"
#include "core/calc/StressFromProfile.h"
#include "core/graphs/StressGraph.h"
#include "taper/ProfileEntry.h"
#include "core/graphs/ProfileGraph.h"
#include "core/calc/DesignFigures.h"
#include "core/calc/TaperComputation.h"
#include "tests/support/WorkedExample.h"
#include "tests/support/Fixtures.h"
#include "bench/BenchError.h"
#include "tests/calc/CalcBinary.h"
#include "tests/calc/CalcRun.h"
#include "tests/support/Scenario.h"
#include "tools/kalmor-calc/CommandLine.h"

namespace kalmor::test {
namespace {

TEST(KalmorCalcTaper, JsonCarriesTheWorkedExampleToTheLastBitOfEveryFloat) {
    Scenario s;
    s.writeFile("exemple.klr", workedExampleFile);
    const std::string json = runCalc(s, {"taper", "exemple.klr", "--format", "json"});

    RodDesign expected = designOf(workedExampleFile);
    ProgressListener quiet;
    computeTaper(expected, quiet);

    const nlohmann::json document = parsedJson(json);
    EXPECT_EQ(document["format"], 2);
    const auto& profile = document["taperProfileCm"];
    ASSERT_EQ(profile.size(), 4u) << json;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(profile[i].get<float>(), expected.taperProfile[static_cast<long>(i)]) << i;
        EXPECT_NEAR(expected.taperProfile[static_cast<long>(i)], publishedWorkedExample.taperProfile[static_cast<long>(i)], 0.00005) << i;
    }
    EXPECT_EQ(document["stressPerCmKgCm2"], nlohmann::json::parse("[100, 100, 100, 100]"));
    EXPECT_EQ(document["hollowStartCm"], 1);
    EXPECT_EQ(document["rodName"], "Exemple");
    EXPECT_EQ(document["rodLengthCm"], 3);
}

TEST(KalmorCalcTaper, JsonCarriesTheFiguresOfTheDesign) {
    Scenario s;
    s.writeFile("sept.klr", fixture("SEPT4.KLR"));
    const std::string json = runCalc(s, {"taper", "sept.klr", "--format", "json"});
    const nlohmann::json document = parsedJson(json);
    RodDesign expected = designOf(fixture("SEPT4.KLR"));
    ProgressListener quiet;
    computeTaper(expected, quiet);
    const DesignFigures figures = designFigures(expected);
    EXPECT_NEAR(document["blankWeightG"].get<double>(), figures.blankWeight, 0.00005);
    EXPECT_NEAR(document["blankWeightOz"].get<double>(), figures.blankWeight / 28.349523125, 0.00005);
    EXPECT_NEAR(document["line30ftGrains"].get<double>(), 0.0085 * 914.4 / 0.06479891, 0.05);
    EXPECT_EQ(document["lineClass"], 4) << json.substr(0, 400);
    // 0.1693 in at the ferrule: 10.8 64ths, an 11/64 ferrule.
    EXPECT_EQ(document["ferrule"], nlohmann::json::parse(R"({"positionCm": 107, "diameterMm": 4.30, "diameterIn": 0.1693,
                                                             "size64ths": 11, "sizeIn": "11/64"})"))
        << json.substr(0, 400);
    EXPECT_NE(runCalc(s, {"taper", "sept.klr"}).find("\nVirole à 107 cm : 4.30 mm (0.1693 in) sur plats, à commander en 11/64 in\n"),
              std::string::npos);

    s.writeFile("exemple.klr", workedExampleFile);
    std::string noFerrule = workedExampleFile;
    noFerrule.replace(noFerrule.find("\r\n0\r\n2\r\n"), 8, "\r\n5\r\n4\r\n");  // 5 g off the 3 cm rod
    s.writeFile("sans-virole.klr", noFerrule);
    EXPECT_TRUE(parsedJson(runCalc(s, {"taper", "sans-virole.klr", "--format", "json"}))["ferrule"].is_null());
    EXPECT_NE(runCalc(s, {"taper", "sans-virole.klr"}).find("\nVirole : aucune\n"),
              std::string::npos);
    s.writeFile("essai.klr", fixture("ESSAI.KLR"));
    // 1199.5 grains is far past class 12 (392 at most): no class is named.
    const auto essai = parsedJson(runCalc(s, {"taper", "essai.klr", "--format", "json"}));
    EXPECT_TRUE(essai["lineClass"].is_null());
    EXPECT_EQ(essai["lineClassRange"], "above");
    EXPECT_NE(runCalc(s, {"taper", "essai.klr"})
                  .find("\nSoie : 1199.5 grains sur les 30 premiers pieds, au-delà de la classe 12\n"),
              std::string::npos);
    std::string noLine = workedExampleFile;
    noLine.replace(noLine.find("\r\n.01\r\n"), 7, "\r\n0\r\n");
    s.writeFile("sans-soie.klr", noLine);
    EXPECT_TRUE(parsedJson(runCalc(s, {"taper", "sans-soie.klr", "--format", "json"}))["lineClass"].is_null());
    EXPECT_EQ(parsedJson(runCalc(s, {"taper", "sans-soie.klr", "--format", "json"}))["lineClassRange"], "none");
    EXPECT_NE(runCalc(s, {"taper", "sans-soie.klr"}).find("\nSoie : 0.0 grains sur les 30 premiers pieds, sans classe AFTM\n"),
              std::string::npos);
}

TEST(KalmorCalcTaper, CsvInMillimetresAtEveryCentimetre) {
    Scenario s;
    s.writeFile("exemple.klr", workedExampleFile);
    EXPECT_EQ(runCalc(s, {"taper", "exemple.klr", "--format", "csv", "--units", "mm", "--step", "1"}),
              "position_cm,diameter_mm,form_mm,stress_kg_cm2,stress_o\n"
              "0,0.10,0.05,100,23\n"
              "1,1.49,0.75,100,23\n"
              "2,1.88,0.94,100,23\n"
              "3,2.16,1.08,100,23\n");
}

TEST(KalmorCalcTaper, TextTableIsAlignedWithTheButtAsLastStation) {
    Scenario s;
    s.writeFile("exemple.klr", workedExampleFile);
    const std::string text = runCalc(s, {"taper", "exemple.klr", "--step", "2"});
    std::stringstream lines(text);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 10u) << text;
    EXPECT_EQ(rows[0], "Exemple");
    EXPECT_EQ(rows[1], "Longueur 3 cm, canne pleine");
    // 0.1826 g of cane and varnish; 1000 cm of a 0.01 g/cm line is 9.144 g over 30 ft.
    EXPECT_EQ(rows[2], "Poids du blank : 0.18 g (0.01 oz), anneaux et virole compris");
    EXPECT_EQ(rows[3], "Virole : aucune");  // the ferrule at 2 cm weighs nothing
    EXPECT_EQ(rows[4], "Soie : 141.1 grains sur les 30 premiers pieds, classe AFTM 5");
    EXPECT_EQ(rows[5], "");
    EXPECT_EQ(rows[6], "    pos cm    pos in   diam mm   diam in  forme mm  forme in    kg/cm2         O");
    EXPECT_EQ(rows[7], "         0      0.00      0.10    0.0039      0.05    0.0020       100        23");
    EXPECT_EQ(rows[8].substr(0, 30), "         2      0.79      1.88");
    EXPECT_EQ(rows[9].substr(0, 10), "         3");
}

// A name may carry any byte: its control characters reach the terminal escaped.
// Every text output that names the rod: the stations, a comparison, the
// deflection and the summary.
TEST(KalmorCalcTaper, TheTextNamesTheRodWithItsControlCharactersEscaped) {
    Scenario s;
    std::string file = workedExampleFile;
    file.replace(1, 7, "\x1b]2;pwn\x07\x82t\x82\x7f\\");
    s.writeFile("exemple.klr", file);
    const std::string shown = "\\x1b]2;pwn\\x07été\\x7f\\";
    const std::string text = runCalc(s, {"taper", "exemple.klr"});
    EXPECT_EQ(text.substr(0, text.find('\n')), shown) << text;
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"compare", "exemple.klr", "exemple.klr"},
          std::vector<std::string>{"deflect", "exemple.klr", "--load", "1"},
          std::vector<std::string>{"summary", "exemple.klr"}}) {
        const std::string output = runCalc(s, command);
        EXPECT_NE(output.find(shown), std::string::npos) << command[0] << "\n" << output;
        EXPECT_EQ(output.find_first_of("\x1b\x07\x7f"), std::string::npos) << command[0];
    }
}

// A file's name may carry any byte too: summary's text and CSV show it
// escaped, for a design it reads and for one it cannot.
TEST(KalmorCalcSummary, FileNamesReachTheTerminalEscaped) {
    Scenario s;
    s.writeFile("\x1b]2;pwn\x07.klr", workedExampleFile);
    s.writeFile("\x1b[31mrouge.klr", "junk");
    for (const char* format : {"text", "csv"}) {
        const Outcome outcome =
            runBinary(s, std::string("summary '\x1b]2;pwn\x07.klr' '\x1b[31mrouge.klr' --format ") + format);
        EXPECT_EQ(outcome.status, 3) << format << "\n" << outcome.err;
        EXPECT_NE(outcome.out.find("\\x1b]2;pwn\\x07.klr"), std::string::npos) << format << "\n" << outcome.out;
        EXPECT_NE(outcome.out.find("\\x1b[31mrouge.klr"), std::string::npos) << format << "\n" << outcome.out;
        EXPECT_EQ(outcome.out.find_first_of("\x1b\x07"), std::string::npos) << format;
    }
}

TEST(KalmorCalcTaper, InchesAreCentimetresOverTwoPointFiveFour) {
    Scenario s;
    s.writeFile("exemple.klr", workedExampleFile);
    RodDesign expected = designOf(workedExampleFile);
    ProgressListener quiet;
    computeTaper(expected, quiet);
    std::stringstream csv(runCalc(s, {"taper", "exemple.klr", "--format", "csv", "--units", "in", "--step", "1"}));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "position_cm,position_in,diameter_in,form_in,stress_kg_cm2,stress_o");
    for (int p = 0; p <= 3; ++p) {
        ASSERT_TRUE(std::getline(csv, line));
        double cm, in, diameter, form;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf", &cm, &in, &diameter, &form), 4) << line;
        EXPECT_EQ(cm, p);
        EXPECT_NEAR(in, p / 2.54, 0.005);
        EXPECT_NEAR(diameter, expected.taperProfile[p] / 2.54, 0.00005);
        EXPECT_NEAR(form, expected.taperProfile[p] / 5.08, 0.00005);
    }
}

// A profile measured every 50 cm on the example rod, typed both ways.
const char* const measuredProfileCsv = "position (cm),diametre (mm)\n0,1.6\n50,5\n100,7.5\n150,9.55\n210,11\n";
const char* const measuredProfileKeys[][2] = {{"0", "1.6"}, {"50", "5"}, {"100", "7.5"}, {"150", "9.55"}, {"210", "11"}};

TEST(KalmorCalcStress, AProfileFromCsvGivesTheTablesOfTheManualEntry) {
    Scenario s;
    s.writeFile("essai.klr", fixture("ESSAI.KLR"));
    s.writeFile("mesure.csv", measuredProfileCsv);
    const std::string json = runCalc(s, {"stress", "essai.klr", "--profile", "mesure.csv", "--format", "json",
                                         "--write", "nouveau.klr"});

    // The same rod typed in the program: open the design, type the points, compute.
    s.session.design = designOf(s.readFile("essai.klr"));
    s.keys({"000", "Enter"});
    for (const auto& [position, diameter] : measuredProfileKeys) s.keys({position, "Enter", diameter, "Enter"});
    s.keys({"Enter"});
    s.run([](Session& session) { enterProfile(session); });
    ProgressListener quiet;
    computeStressFromProfile(s.session.design, quiet);

    const nlohmann::json document = parsedJson(json);
    EXPECT_EQ(document["format"], 2);
    const auto& stress = document["profile"]["stressPerCmKgCm2"];
    ASSERT_EQ(stress.size(), 211u);
    for (int i = 0; i <= 210; ++i) EXPECT_EQ(stress[static_cast<std::size_t>(i)], s.session.design.stressPerCm[i]) << i;
    const auto& profile = document["profile"]["taperProfileCm"];
    for (int i = 0; i <= 210; ++i)
        EXPECT_EQ(profile[static_cast<std::size_t>(i)].get<float>(), s.session.design.taperProfile[i]) << i;
    EXPECT_EQ(s.readFile("nouveau.klr"), writeDesignText(s.session.design));
    EXPECT_EQ(document["stressCurve"][0]["positionCm"], 0) << json.substr(0, 200);
}

TEST(KalmorCalcStress, TheNewDesignOpensWithItsNewCurve) {
    Scenario s;
    s.writeFile("exemple.klr", workedExampleFile);
    s.writeFile("p.csv", "in,in\n0,0.04\n5,0.1\n");  // 5 inches is off a 3 cm rod
    EXPECT_THROW(runCalc(s, {"stress", "exemple.klr", "--profile", "p.csv"}), bench::UnusableInput);
    s.writeFile("p.csv", "cm,mm\n0,1\n3,3\n");
    runCalc(s, {"stress", "exemple.klr", "--profile", "p.csv", "--write", "n.klr"});
    const RodDesign reopened = designOf(s.readFile("n.klr"));
    EXPECT_EQ(reopened.rodLength, 3);
    EXPECT_NE(reopened.stressCurve[3], 100);
    EXPECT_NE(reopened.stressCurve[3], 0);
}

// The picture of a one-bit PNG: true where a pixel is black.
std::vector<bool> readPng(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << path;
    image.format = PNG_FORMAT_GRAY;
    std::vector<png_byte> gray(PNG_IMAGE_SIZE(image));
    EXPECT_NE(png_image_finish_read(&image, nullptr, gray.data(), 0, nullptr), 0);
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<bool> black(gray.size());
    for (std::size_t i = 0; i < gray.size(); ++i) black[i] = gray[i] < 128;
    return black;
}

TEST(KalmorCalcPlot, PngsHoldTheProgramsOwnPicturesPixelForPixel) {
    for (const int scale : {1, 2}) {
        Scenario s;
        const std::string text = fixture("ESSAI.KLR");
        s.writeFile("essai.klr", text);
        runCalc(s, {"plot", "essai.klr", "--profile-png", "profil.png", "--stress-png", "contraintes.png", "--scale",
                    std::to_string(scale)});

        RodDesign design = designOf(text);
        GraphicsPage stressPage, profilePage;
        drawStressGraphPage(design, stressPage);
        ProgressListener quiet;
        computeTaper(design, quiet);
        drawProfileGraphPage(design, profilePage);

        for (const auto& [file, page] : {std::pair{"profil.png", &profilePage}, std::pair{"contraintes.png", &stressPage}}) {
            int width = 0, height = 0;
            const auto black = readPng((s.directory() / file).string(), width, height);
            ASSERT_EQ(width, 640 * scale);
            ASSERT_EQ(height, 480 * scale);
            int differences = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    differences += black[static_cast<std::size_t>(y * width + x)] != page->bitmap.pixel(x / scale, y / scale);
            EXPECT_EQ(differences, 0) << file << " scale " << scale;
            EXPECT_GT(page->bitmap.countSetPixels(), 1000);
        }
    }
}

}  // namespace
}  // namespace kalmor::test
