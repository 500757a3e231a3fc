#include <gtest/gtest.h>

#include "core/fileformats/DesignFileFormat.h"
#include "platform/RuntimeError.h"
#include "tests/support/ExampleDesign.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WorkedExample.h"

namespace kalmor::test {
namespace {

int16_t runtimeCodeOf(const std::string& bytes, RodDesign& design) {
    try {
        readDesign(bytes, design);
    } catch (const RuntimeError& error) {
        return error.code();
    }
    return 0;
}

RodDesign startupDesign() {
    RodDesign d;
    createStartupTables(d);
    return d;
}

const std::string header = "\"R\"\r\n10\r\n900\r\n.085\r\n5\r\n105\r\n1.15\r\n.08\r\n1.6\r\n4\r\n0\r\n1.6\r\n"
                           "10\r\n18\r\n10\r\n\"mini\"\r\n";

TEST(DesignFileFormat, ExampleFileGivesTheExampleDesign) {
    RodDesign d = startupDesign();
    readDesign(fixture("ESSAI.KLR"), d);
    EXPECT_EQ(d.rodName, "Essai");
    EXPECT_EQ(d.rodLength, 210);
    EXPECT_EQ(d.lineLength, 900);
    EXPECT_EQ(d.lineWeight, 0.085f);
    EXPECT_EQ(d.ferruleWeight, 5.0f);
    EXPECT_EQ(d.ferrulePosition, 105);
    EXPECT_EQ(d.caneDensity, 1.15f);
    EXPECT_EQ(d.varnishWeight, 0.08f);
    EXPECT_EQ(d.minDiameter, 1.6f);
    EXPECT_EQ(d.impactFactor, 4.0f);
    EXPECT_EQ(d.minWall, 0.0f);
    EXPECT_EQ(d.maxWall, 1.6f);
    EXPECT_EQ(d.swellLength, 10);
    EXPECT_EQ(d.handleLength, 18);
    EXPECT_EQ(d.reelSeatLength, 10);
    EXPECT_EQ(d.swellMode, "mini");
    ASSERT_EQ(tableUpperBound(d.guideLoads), 210);
    ASSERT_EQ(tableUpperBound(d.stressCurve), 210);
    for (int p = 0; p <= 210; ++p) {
        const float guide = p == 0 ? 0.4f : p == 12 ? 0.2f : p == 26 ? 0.25f : 0.0f;
        EXPECT_EQ(d.guideLoads[p], guide) << p;
        const auto points = garrisonPoints(210);
        const auto point = points.find(p);
        EXPECT_EQ(d.stressCurve[p], point == points.end() ? 0 : point->second) << p;
    }
}

TEST(DesignFileFormat, ExampleSavedAgainGivesTheSameBytes) {
    RodDesign d = startupDesign();
    readDesign(fixture("ESSAI.KLR"), d);
    EXPECT_EQ(writeDesignText(d), fixture("ESSAI.KLR"));
}

// The worked example is one design, whether a test builds it or reads its file.
TEST(DesignFileFormat, WorkedExampleFileIsTheWorkedExampleDesign) {
    EXPECT_EQ(writeDesignText(workedExampleDesign()), workedExampleFile);
    RodDesign d = startupDesign();
    readDesign(workedExampleFile, d);
    EXPECT_EQ(writeDesignText(d), workedExampleFile);
}

TEST(DesignFileFormat, ADoubleQuoteInTheNameIsSavedAsAnApostropheAndReadsBack) {
    RodDesign d = exampleDesign(200, {}, 0);
    d.rodName = "Ma \"Payne\" 7'";
    const std::string text = writeDesignText(d);
    EXPECT_EQ(text.substr(0, 17), "\"Ma 'Payne' 7'\"\r\n");
    RodDesign back = startupDesign();
    readDesign(text, back);
    EXPECT_EQ(back.rodName, "Ma 'Payne' 7'");
    EXPECT_EQ(back.rodLength, 200);
    EXPECT_EQ(back.stressCurve[200], 646);
}

TEST(DesignFileFormat, DesignWithoutGuidesHasTheSingleEndLine) {
    RodDesign d = exampleDesign(200, {}, 0);
    const std::string text = writeDesignText(d);
    EXPECT_NE(text.find("\"mini\"\r\n0,0\r\n0,861\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 14), "200,646\r\n0,0\r\n");
}

TEST(DesignFileFormat, OnlyPositionsUpToTheLengthAreWritten) {
    // A guide table longer than the rod: what lies past the butt is not a guide.
    RodDesign d = exampleDesign(100, {}, 0);
    d.guideLoads = FloatTable(120);
    d.guideLoads[10] = 0.2f;
    d.guideLoads[115] = 0.3f;
    const std::string text = writeDesignText(d);
    EXPECT_NE(text.find("\r\n10,.2\r\n0,0\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("115,"), std::string::npos);
}

TEST(DesignFileFormat, WritesWholeNumbersAndFloatsInTheFileForm) {
    RodDesign d = exampleDesign(250, {{0, 1.25f}}, 0.5f);
    d.rodName = "Parabolique 8'";
    d.lineWeight = 12345678.0f;
    const std::string text = writeDesignText(d);
    const std::string start = "\"Parabolique 8'\"\r\n250\r\n900\r\n1.234568E+07\r\n5\r\n105\r\n1.15\r\n.08\r\n1.6\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_NE(text.find("\r\n4\r\n.5\r\n1.6\r\n10\r\n18\r\n10\r\n\"mini\"\r\n0,1.25\r\n0,0\r\n"), std::string::npos);
}

TEST(DesignFileFormat, GuideAtTheTipAndGuideOnEveryCentimetreReadBack) {
    // Every centimetre of a 5 cm rod carries a guide: six records, then the end line.
    RodDesign saved = startupDesign();
    changeRodLength(saved, 5);
    for (int p = 0; p <= 5; ++p) saved.guideLoads[p] = 0.1f * static_cast<float>(p + 1);
    saved.stressCurve[0] = 861;
    saved.stressCurve[5] = 646;
    RodDesign read = startupDesign();
    readDesign(writeDesignText(saved), read);
    for (int p = 0; p <= 5; ++p) EXPECT_EQ(read.guideLoads[p], saved.guideLoads[p]) << p;
    EXPECT_EQ(read.stressCurve[0], 861);
    EXPECT_EQ(read.stressCurve[5], 646);
}

TEST(DesignFileFormat, OpeningReplacesTheTablesWithTheLengthRead) {
    RodDesign d = exampleDesign(300, {{250, 1.0f}}, 0);
    const float oldTaper = d.taperProfile[300];
    readDesign(fixture("ESSAI.KLR"), d);
    EXPECT_EQ(tableUpperBound(d.guideLoads), 210);
    EXPECT_EQ(tableUpperBound(d.stressCurve), 210);
    EXPECT_EQ(tableUpperBound(d.taperProfile), 300);
    EXPECT_EQ(d.taperProfile[300], oldTaper);
}

struct ReadCase {
    const char* name;
    std::string bytes;
    int16_t expected;  // run-time error, 0 when the file reads
};

class DamagedFile : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DamagedFile, EndsWithAClearRunTimeError) {
    RodDesign d = startupDesign();
    EXPECT_EQ(runtimeCodeOf(GetParam().bytes, d), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        ReadCase{"empty", "", 62}, ReadCase{"nameOnly", "\"R\"\r\n", 62},
        ReadCase{"noStressEndLine", header + "0,0\r\n0,800\r\n10,600\r\n", 62},
        ReadCase{"recordCutAfterComma", header + "0,0\r\n0,", 62},
        ReadCase{"lengthNotANumber", "\"R\"\r\ndix\r\n", 13},
        ReadCase{"weightNotANumber", header + "3,lourd\r\n0,0\r\n0,0\r\n", 13},
        ReadCase{"lengthTooLarge", "\"R\"\r\n99999\r\n", 6},
        ReadCase{"floatTooLarge", "\"R\"\r\n10\r\n900\r\n1E+99\r\n", 6},
        ReadCase{"negativeLength", "\"R\"\r\n-5\r\n", 9},
        ReadCase{"lengthTheFormRefuses", "\"R\"\r\n601\r\n", 9},
        ReadCase{"longestLength", "\"R\"\r\n600\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                                   "\"\"\r\n600,1\r\n0,0\r\n600,500\r\n0,0\r\n", 0},
        ReadCase{"guidePastTheButt", header + "11,.2\r\n0,0\r\n0,0\r\n", 9},
        ReadCase{"guideBeforeTheTip", header + "-1,.2\r\n0,0\r\n0,0\r\n", 9},
        ReadCase{"stressPastTheButt", header + "0,0\r\n0,800\r\n40,600\r\n0,0\r\n", 9},
        ReadCase{"positionTooLarge", header + "0,0\r\n40000,600\r\n0,0\r\n", 6},
        ReadCase{"lineFeedsOnly", "\"R\"\n10\n900\n.085\n5\n105\n1.15\n.08\n1.6\n4\n0\n1.6\n10\n18\n10\n\"mini\"\n0,0\n0,0\n", 0},
        ReadCase{"dosEndOfFileMark", header + "0,0\r\n0,0\r\n\x1a", 0},
        ReadCase{"dataAfterTheMarkIsNotRead", header + "\x1a" + "0,0\r\n0,0\r\n", 62},
        ReadCase{"noLineEndAtTheEnd", header + "0,0\r\n0,0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFileFormat, WhatWasReadBeforeAFailureStays) {
    RodDesign d = startupDesign();
    d.swellMode = "maxi";
    EXPECT_EQ(runtimeCodeOf(header + "3,.2\r\n7,.4\r\n11,.5\r\n0,0\r\n", d), 9);
    EXPECT_EQ(d.rodName, "R");
    EXPECT_EQ(d.rodLength, 10);
    EXPECT_EQ(d.swellMode, "mini");
    EXPECT_EQ(d.guideLoads[3], 0.2f);
    EXPECT_EQ(d.guideLoads[7], 0.4f);
    EXPECT_EQ(tableUpperBound(d.guideLoads), 10);
}

TEST(DesignFileFormat, NegativeLengthKeepsTheTablesOfTheDesign) {
    RodDesign d = exampleDesign(100, {}, 0);
    EXPECT_EQ(runtimeCodeOf("\"R\"\r\n-5\r\n", d), 9);
    EXPECT_EQ(d.rodLength, 100);
    EXPECT_EQ(tableUpperBound(d.stressCurve), 100);
}

TEST(DesignFileFormat, ItemsAreTakenAcrossCommasAndLineEnds) {
    // Items are items wherever the commas and line ends fall; blanks around
    // them are dropped, numbers are rounded halves to even for whole numbers.
    const std::string bytes = "  \"Mon, nom\"  ,  10.5 , 899.5\r\n.085,5,105,1.15,.08,1.6,4,0,1.6,10,18,10,maxi  \r\n"
                              "2.5,.2,0,0\r\n\r\n3,700,0,0\r\n";
    RodDesign d = startupDesign();
    readDesign(bytes, d);
    EXPECT_EQ(d.rodName, "Mon, nom");
    EXPECT_EQ(d.rodLength, 10);
    EXPECT_EQ(d.lineLength, 900);
    EXPECT_EQ(d.swellMode, "maxi");
    EXPECT_EQ(d.guideLoads[2], 0.2f);
    EXPECT_EQ(d.stressCurve[3], 700);
}

TEST(DesignFileFormat, EveryCutOfTheExampleEndsWithAClearError) {
    const std::string whole = fixture("ESSAI.KLR");
    for (std::size_t size = 0; size < whole.size(); ++size) {
        RodDesign d = startupDesign();
        const int16_t code = runtimeCodeOf(whole.substr(0, size), d);
        // A cut after a lone point leaves an item that is no number (13). Cut
        // inside the last record "0,0", the empty value after "0," reads as 0.
        const bool inLastRecord = size >= whole.size() - 3;
        EXPECT_TRUE(code == 62 || code == 13 || (code == 0 && inLastRecord)) << size << " gave " << code;
    }
}

}  // namespace
}  // namespace kalmor::test
