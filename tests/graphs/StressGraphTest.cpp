#include <gtest/gtest.h>

#include <cmath>

#include "platform/ConsoleFont.h"
#include "core/errors/ProgramError.h"
#include "core/calc/GarrisonCurve.h"
#include "core/graphs/StressGraph.h"
#include "tests/graphs/GraphTestSupport.h"
#include "tests/support/DesignBuilders.h"
#include "tests/support/Scenario.h"
#include "stress/StressGraphScreen.h"

namespace kalmor::test {
namespace {

// The eleven rows of the stress grid, 100 kg/cm2 apart.
const std::set<int> stressGridRows = {0, 48, 96, 144, 192, 240, 287, 335, 383, 431, 479};

int rowOfStress(int stress) { return static_cast<int>(std::nearbyint(479 * (1 - stress / 1000.0L))); }
int columnOf(int position, int length) { return static_cast<int>(std::nearbyint(position * 639.0L / length)); }

std::set<int> with(std::set<int> rows, std::initializer_list<int> more) {
    rows.insert(more);
    return rows;
}

const GraphicsPage& drawn(Scenario& s) { return s.graphics.page(); }

TEST(StressGraph, GarrisonCurveOnTwoHundredFortyCentimetresJoinsItsTenPoints) {
    Scenario s;
    s.session.design.rodLength = 240;
    placeGarrisonCurve(s.session.design);
    s.keys({"x"}).run(drawStressGraph);
    const GraphicsPage& page = drawn(s);
    const Bitmap& bitmap = page.bitmap;
    EXPECT_TRUE(bitmap.pixel(0, 67));
    EXPECT_TRUE(bitmap.pixel(639, 170));
    const int positions[] = {0, 14, 25, 50, 75, 100, 125, 150, 175, 240};
    for (const int p : positions)
        EXPECT_TRUE(bitmap.pixel(columnOf(p, 240), rowOfStress(s.session.design.stressCurve[p]))) << p;
    // Between 175 cm (659) and the butt (646) the curve is one straight line.
    EXPECT_EQ(rowsSetInColumn(page, 500), with(stressGridRows, {164}));
    // The flat start at 861 kg/cm2 up to 14 cm.
    for (int x = 0; x <= columnOf(14, 240); ++x) EXPECT_TRUE(bitmap.pixel(x, 67)) << x;
}

TEST(StressGraph, CurveWithOnlyTheButtSetIsOneLineFromTheBottomLeftCorner) {
    Scenario s;
    makeStressCurve(s.session.design, 100, {{100, 700}});
    s.keys({"x"}).run(drawStressGraph);
    const GraphicsPage& page = drawn(s);
    const Bitmap& bitmap = page.bitmap;
    EXPECT_TRUE(bitmap.pixel(0, 479));
    EXPECT_TRUE(bitmap.pixel(639, 144));
    // One line: in a column away from the grid it crosses once, where a straight line does.
    EXPECT_EQ(rowsSetInColumn(page, 300), with(stressGridRows, {322}));
    EXPECT_EQ(rowsSetInColumn(page, 150), with(stressGridRows, {400}));
}

TEST(StressGraph, StressAboveOneThousandLeavesTheTopAndIsClipped) {
    Scenario s;
    makeStressCurve(s.session.design, 100, {{0, 500}, {100, 1500}});
    s.keys({"x"}).run(drawStressGraph);
    const GraphicsPage& page = drawn(s);
    const Bitmap& bitmap = page.bitmap;
    EXPECT_TRUE(bitmap.pixel(0, 240));
    EXPECT_EQ(rowsSetInColumn(page, 200), with(stressGridRows, {90}));
    EXPECT_EQ(rowsSetInColumn(page, 300), with(stressGridRows, {15}));
    EXPECT_EQ(rowsSetInColumn(page, 400), stressGridRows);  // the curve is above the screen there
}

TEST(StressGraph, RodOfOneCentimetreIsOneLineAcrossTheScreen) {
    Scenario s;
    makeStressCurve(s.session.design, 1, {{0, 800}, {1, 600}});
    s.keys({"x"}).run(drawStressGraph);
    const GraphicsPage& page = drawn(s);
    const Bitmap& bitmap = page.bitmap;
    EXPECT_TRUE(bitmap.pixel(0, 96));
    EXPECT_TRUE(bitmap.pixel(639, 192));
    EXPECT_EQ(rowsSetInColumn(page, 639), with(stressGridRows, {192}));
    EXPECT_EQ(fullColumns(page), std::set<int>{0});  // 1 / 10 rounds to 0: only the tip's line
}

TEST(StressGraph, GridHasElevenStressLinesAndALineEveryTenCentimetres) {
    Scenario s;
    makeStressCurve(s.session.design, 245, {{0, 250}, {245, 350}});
    s.keys({"x"}).run(drawStressGraph);
    const GraphicsPage& page = drawn(s);
    EXPECT_EQ(fullRows(page), stressGridRows);
    const std::set<int> columns = fullColumns(page);
    EXPECT_EQ(columns.size(), 25u);  // 0 to 240 cm: 24.5 rounds to 24
    EXPECT_EQ(*columns.rbegin(), 626);
    EXPECT_TRUE(columns.count(26) && columns.count(52));
}

struct LabelRowCase {
    int16_t tipStress;
    int labelRow;
};

class StressLabelRow : public ::testing::TestWithParam<LabelRowCase> {};

TEST_P(StressLabelRow, StressLabelGoesLowWhenTheCurveStartsInTheUpperHalf) {
    Scenario s;
    makeStressCurve(s.session.design, 200, {{0, GetParam().tipStress}, {200, 600}});
    s.keys({"x"}).run(drawStressGraph);
    const auto& labels = s.graphics.page().labels;
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].row, GetParam().labelRow);
    EXPECT_EQ(labels[0].column, 1);
    EXPECT_EQ(labels[0].text, "100 kg/cm2/div");
    EXPECT_EQ(labels[1].row, 30);
    EXPECT_EQ(labels[1].column, 5);
    EXPECT_EQ(labels[1].text, "10cm/div");
    EXPECT_EQ(labels[2].row, 30);
    EXPECT_EQ(labels[2].column, 65);
    EXPECT_EQ(labels[2].text, " KALMOR V 3.40 ");
    // The first glyph of the label is in the bitmap at its cell.
    const auto& one = ConsoleFont::vga().glyph(U'1');
    const int top = (GetParam().labelRow - 1) * 16;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(s.graphics.page().bitmap.pixel(c, top + r), (one[r] & (0x80 >> c)) != 0);
}

INSTANTIATE_TEST_SUITE_P(StressGraph, StressLabelRow,
                         ::testing::Values(LabelRowCase{0, 6}, LabelRowCase{500, 6}, LabelRowCase{501, 24},
                                           LabelRowCase{861, 24}));

struct StressCheckCase {
    const char* what;
    int16_t rodLength;
    int curveBound;
    int16_t buttStress;
    int16_t error;
};

class StressGraphChecks : public ::testing::TestWithParam<StressCheckCase> {};

TEST_P(StressGraphChecks, InconsistentCurveIsReportedBeforeTheGraphicsMode) {
    const StressCheckCase c = GetParam();
    Scenario s;
    s.session.design.rodLength = c.rodLength;
    s.session.design.stressCurve.recreate(c.curveBound);
    s.session.design.stressCurve[c.curveBound] = c.buttStress;
    s.keys({"F2", "F3"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 24), "Erreur PROGRAMME n° :  " + std::to_string(c.error)) << c.what << "\n" << s.dump();
    EXPECT_EQ(s.graphics.entered, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(StressGraph, StressGraphChecks,
                         ::testing::Values(StressCheckCase{"no rod length", 0, 1, 0, 1},
                                           StressCheckCase{"no rod length, any curve", 0, 200, 700, 1},
                                           StressCheckCase{"shorter curve", 200, 150, 700, 2},
                                           StressCheckCase{"longer curve without butt", 200, 210, 0, 2},
                                           StressCheckCase{"no butt stress", 200, 200, 0, 3}));

TEST(StressGraph, TipWithoutStressIsAccepted) {
    Scenario s;
    makeStressCurve(s.session.design, 200, {{100, 700}, {200, 600}});
    EXPECT_NO_THROW(s.keys({"x"}).run(drawStressGraph));
    EXPECT_EQ(s.graphics.presented, 1);
}

TEST(StressGraph, KeyEndsTheGraphAndTheStressMenuIsDrawnAgain) {
    Scenario s;
    s.session.design.rodLength = 240;
    placeGarrisonCurve(s.session.design);
    s.keys({"F2", "F3", "F1"}).expectToStopWaitingForKey().runMenus();
    EXPECT_FALSE(s.graphics.inGraphics);
    EXPECT_EQ(s.graphics.entered, 1);
    EXPECT_EQ(s.text(5, 20, 27), "MENU COURBE DE CONTRAINTES.") << s.dump();
}

TEST(StressGraph, GoldenPictureOfTheGarrisonCurve) {
    expectGoldenPicture(garrisonStressPage().bitmap, "stress-graph-garrison-240.pbm");
}

}  // namespace
}  // namespace kalmor::test
