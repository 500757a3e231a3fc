#include <gtest/gtest.h>

#include "core/design/GuideList.h"
#include "ui/GuideTable.h"
#include "ui/Frame.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

void putGuides(Session& session, int16_t length, const std::vector<Guide>& guides) {
    changeRodLength(session.design, length);
    for (const Guide& g : guides) session.design.guideLoads[g.position] = g.weight;
}

void drawTable(Scenario& s, int topRow) {
    s.run([topRow](Session& x) {
        drawFrame(x);
        showGuideTable(x, topRow);
    });
}

TEST(GuideTable, ThreeGuidesAreLabelledTipBetweenAndButt) {
    Scenario s;
    putGuides(s.session, 250, {{12, 1.5f}, {26, 1.2f}, {41, 1.0f}});
    drawTable(s, 20);
    EXPECT_EQ(s.text(20, 3, 68), "Poids (en g) et positions (en cm par rapport au scion) des anneaux :") << s.dump();
    EXPECT_EQ(s.text(21, 1, 24), "║          At  S1  Ad   ");
    EXPECT_EQ(s.text(22, 1, 24), "║ Poids :  1.5 1.2 1    ");
    EXPECT_EQ(s.text(23, 1, 24), "║ Pos.  :  12  26  41   ");
}

TEST(GuideTable, NoGuideLeavesAtAndWritesAdAtColumnEight) {
    Scenario s;
    putGuides(s.session, 250, {});
    drawTable(s, 15);
    EXPECT_EQ(s.text(16, 1, 16), "║      Ad  At   ") << s.dump();
    EXPECT_EQ(s.text(17, 1, 16), "║ Poids :       ");
}

TEST(GuideTable, SingleGuideIsLabelledAd) {
    Scenario s;
    putGuides(s.session, 250, {{0, 2.0f}});
    drawTable(s, 20);
    EXPECT_EQ(s.text(21, 1, 16), "║          Ad   ") << s.dump();
    EXPECT_EQ(s.text(22, 11, 3), " 2 ");
    EXPECT_EQ(s.text(23, 11, 3), " 0 ");
}

TEST(GuideTable, GuidesBeyondTheRodLengthAreNotListed) {
    Scenario s;
    putGuides(s.session, 270, {{12, 1.5f}, {260, 3.0f}});
    changeRodLength(s.session.design, 250);
    s.session.design.guideLoads[260] = 3.0f;  // left in the wider table on purpose
    drawTable(s, 20);
    EXPECT_EQ(s.text(23, 11, 8), " 12     ") << s.dump();
}

// Seventeen guides fill columns 11..79; one more brings the "+n" marker, and the
// frame and the rows below the table stay as they were.
class GuideTableFull : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(GuideTableFull, StaysInsideTheFrame) {
    const auto [count, topRow] = GetParam();
    Scenario s;
    std::vector<Guide> guides;
    for (int i = 0; i < count; ++i) guides.push_back({static_cast<int16_t>(10 * i + 5), 1.25f});
    putGuides(s.session, 250, guides);
    drawTable(s, topRow);
    for (int row = topRow; row <= topRow + 3; ++row) {
        EXPECT_EQ(s.text(row, 80, 1), "║") << s.dump();
        EXPECT_EQ(s.text(row, 1, 1), "║");
    }
    EXPECT_EQ(s.text(topRow + 4, 2, 78), std::string(78, ' ')) << s.dump();
    EXPECT_EQ(s.text(topRow + 1, 76, 4), "Ad  ");
    const std::string lastPosition = std::to_string(10 * (count - 1) + 5);
    EXPECT_EQ(s.text(topRow + 3, 75, 5), " " + lastPosition + " ");
    if (count <= 17) {
        EXPECT_EQ(s.text(topRow + 3, 71, 4), " " + std::to_string(10 * (count - 2) + 5));
        EXPECT_EQ(s.text(topRow + 1, 72, 3), "S15");
    } else {
        EXPECT_EQ(s.text(topRow + 2, 71, 3), " +" + std::to_string(count - 16));
        EXPECT_EQ(s.text(topRow + 3, 71, 4), " ...");
        EXPECT_EQ(s.text(topRow + 1, 68, 3), "S14");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, GuideTableFull,
                         ::testing::Values(std::tuple{17, 20}, std::tuple{17, 15}, std::tuple{18, 20},
                                           std::tuple{23, 15}));

TEST(GuideCells, AllShownWhenTheyFitOtherwiseMarkerBeforeTheButtGuide) {
    EXPECT_EQ(guideCells(3, 17).size(), 3u);
    const auto cells = guideCells(20, 17);
    ASSERT_EQ(cells.size(), 17u);
    EXPECT_EQ(cells[14].guide, 14);
    EXPECT_TRUE(cells[15].isMarker());
    EXPECT_EQ(cells[15].hidden, 4);
    EXPECT_EQ(cells[16].guide, 19);
}

}  // namespace
}  // namespace kalmor::test
