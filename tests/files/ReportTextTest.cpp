#include <gtest/gtest.h>

#include "core/fileformats/ResultsText.h"
#include "core/fileformats/RodSheetText.h"
#include "core/errors/ProgramError.h"
#include "tests/support/ExampleDesign.h"
#include "tests/support/Fixtures.h"

namespace kalmor::test {
namespace {

const std::map<int, float> threeGuides{{12, 0.2f}, {26, 0.25f}, {41, 0.3f}};

struct GoldenCase {
    const char* name;
    RodDesign design;
    const char* fixture;
};

class ResultsGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ResultsGolden, IsWrittenByteForByte) {
    EXPECT_EQ(writeResultsText(GetParam().design), fixture(GetParam().fixture));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ResultsGolden,
    ::testing::Values(GoldenCase{"length240NoGuide", exampleDesign(240, {}, 0), "results-240-no-guide.txt"},
                      GoldenCase{"length245", exampleDesign(245, threeGuides, 0.8f), "results-245.txt"},
                      GoldenCase{"tenGuides",
                                 exampleDesign(210,
                                               {{0, 0.2f}, {12, 0.2f}, {26, 0.25f}, {41, 0.3f}, {57, 0.35f},
                                                {74, 0.4f}, {92, 0.5f}, {111, 0.6f}, {131, 0.8f}, {152, 12.5f}},
                                               1.2f),
                                 "results-ten-guides.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

class SheetGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SheetGolden, IsPrintedByteForByte) {
    EXPECT_EQ(rodSheetText(GetParam().design), fixture(GetParam().fixture));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetGolden,
    ::testing::Values(
        GoldenCase{"minWall0Length240", exampleDesign(240, threeGuides, 0), "sheet-minwall-0.txt"},
        GoldenCase{"guideOf1_25g", exampleDesign(245, {{12, 0.2f}, {26, 1.25f}, {41, 0.3f}}, 0.8f),
                   "sheet-guide-1.25.txt"},
        GoldenCase{"threeGuidesAt40_110_200", exampleDesign(245, {{40, 0.3f}, {110, 0.5f}, {200, 0.75f}}, 0.8f),
                   "sheet-three-guides.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(ResultsText, LastRowAndEndingFollowTheLength) {
    const auto with240 = writeResultsText(exampleDesign(240, {}, 0));
    const auto with245 = writeResultsText(exampleDesign(245, {}, 0));
    EXPECT_EQ(with240.substr(with240.size() - 31), "      240      5.10      2.55\r\n");
    EXPECT_EQ(with245.substr(with245.size() - 67),
              "      240      5.10      2.55           245      5.18      2.59\r\n\r\n");
    EXPECT_EQ(linesOf(with240)[15], std::string(9, ' '));
    EXPECT_EQ(linesOf(with240)[16], " pos. :  ");
    EXPECT_EQ(linesOf(with240)[17], "poids :  ");
}

TEST(ResultsText, WritesPicturesRoundedAndOverflowing) {
    RodDesign d = exampleDesign(100, {{0, 10.5f}}, 0);
    d.impactFactor = 4.6f;
    const auto lines = linesOf(writeResultsText(d));
    EXPECT_EQ(lines[8], "        diametre mini : 1.6 mm            facteur d'impact : 5");
    EXPECT_EQ(lines[9], "       epaisseur mini : 0.0 mm              epaisseur maxi : 1.6 mm");
    EXPECT_EQ(lines[17], "poids :  %10.50 ");
}

TEST(ResultsText, RefusesAProfileOfAnotherLength) {
    RodDesign d = exampleDesign(240, {}, 0);
    recreateTable(d.taperProfile, 230);
    try {
        checkResultsWritable(d);
        FAIL() << "no error";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.code(), 4);
    }
}

struct CheckCase {
    const char* name;
    void (*spoil)(RodDesign&);
    int16_t expected;
};

class SheetChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SheetChecks, RaiseTheFirstFailingCondition) {
    RodDesign d = exampleDesign(200, threeGuides, 0);
    GetParam().spoil(d);
    try {
        checkSheetPrintable(d);
        EXPECT_EQ(GetParam().expected, 0);
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.code(), GetParam().expected);
    }
}

// Each case spoils everything the later checks look at, so the order shows.
INSTANTIATE_TEST_SUITE_P(
    InOrder, SheetChecks,
    ::testing::Values(
        CheckCase{"complete", [](RodDesign&) {}, 0},
        CheckCase{"noLength", [](RodDesign& d) { d.rodLength = 0; }, 1},
        CheckCase{"stressOfAnotherLength",
                  [](RodDesign& d) {
                      recreateTable(d.stressPerCm, 150);
                      recreateTable(d.taperProfile, 150);
                  },
                  2},
        CheckCase{"lengthChangedInTheForm", [](RodDesign& d) { changeRodLength(d, 220); }, 2},
        CheckCase{"profileOfAnotherLength",
                  [](RodDesign& d) {
                      recreateTable(d.taperProfile, 150);
                      d.stressPerCm[200] = 0;
                  },
                  4},
        CheckCase{"noButtStress",
                  [](RodDesign& d) {
                      d.stressPerCm[200] = 0;
                      d.stressPerCm[0] = 0;
                      d.taperProfile[0] = 0;
                  },
                  3},
        CheckCase{"noTipDiameter",
                  [](RodDesign& d) {
                      d.taperProfile[0] = 0;
                      d.taperProfile[200] = 0;
                      d.stressPerCm[0] = 0;
                  },
                  5},
        CheckCase{"noButtDiameter",
                  [](RodDesign& d) {
                      d.taperProfile[200] = 0;
                      d.stressPerCm[0] = 0;
                  },
                  6},
        CheckCase{"noTipStress", [](RodDesign& d) { d.stressPerCm[0] = 0; }, 7},
        // The printed sheet looks at the calculated stress, not at the curve's points.
        CheckCase{"curvePointsAreNotChecked", [](RodDesign& d) { d.stressCurve[0] = 0; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RodSheetText, GuideLabelsForNoneOneAndFourGuides) {
    const auto labels = [](const std::map<int, float>& guides) {
        return linesOf(rodSheetText(exampleDesign(200, guides, 0)))[13];
    };
    EXPECT_EQ(labels({}), "        Ad");
    EXPECT_EQ(labels({{50, 0.3f}}), "        Ad");
    EXPECT_EQ(labels({{10, 0.2f}, {20, 0.2f}, {30, 0.2f}, {40, 0.2f}}), "        At  S1  S2  Ad");
}

TEST(RodSheetText, LongGuideAndStressLinesGoOnBelowWithinEightyColumns) {
    std::map<int, float> guides;
    for (int p = 0; p < 20; ++p) guides[p * 10] = 0.25f;
    RodDesign d = exampleDesign(200, guides, 0);
    recreateTable(d.stressCurve, 200);
    for (int p = 0; p <= 200; p += 10) d.stressCurve[p] = 700;  // 21 points
    const auto lines = linesOf(rodSheetText(d));
    for (const auto& line : lines) EXPECT_LE(line.size(), 80u) << line;
    // Eighteen guides fit the first lines; the last two go on below under blank heads.
    EXPECT_EQ(lines[13], "        At  S1  S2  S3  S4  S5  S6  S7  S8  S9  S10 S11 S12 S13 S14 S15 S16 S17 ");
    EXPECT_EQ(lines[14].substr(0, 15), "Poids : .25 .25");
    EXPECT_EQ(lines[15].substr(0, 15), "Pos.  : 0   10 ");
    EXPECT_EQ(lines[16], "        S18 Ad");
    EXPECT_EQ(lines[17], "        .25 .25");
    EXPECT_EQ(lines[18], "        180 190");
    EXPECT_EQ(lines[19], "");
    // Fifteen stress points a line.
    EXPECT_EQ(lines[21].size(), 78u);
    EXPECT_EQ(lines[21].substr(0, 13), "V : 700  700 ");
    EXPECT_EQ(lines[22].substr(0, 13), "P : 0    10  ");
    EXPECT_EQ(lines[23], "    700  700  700  700  700  700 ");
    EXPECT_EQ(lines[24], "    150  160  170  180  190  200 ");
}

}  // namespace
}  // namespace kalmor::test
