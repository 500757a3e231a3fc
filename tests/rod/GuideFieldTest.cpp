#include <gtest/gtest.h>

#include "core/design/GuideList.h"
#include "rod/ParameterForm.h"
#include "tests/support/FramedRow.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

// A 250 cm rod with the given guides; the form is driven up to the guide field.
Scenario& rodAtTheGuideField(Scenario& s, const std::vector<Guide>& guides = {}) {
    changeRodLength(s.session.design, 250);
    for (const Guide& g : guides) s.session.design.guideLoads[g.position] = g.weight;
    for (int i = 0; i < 6; ++i) s.keys({"Enter"});
    return s;
}

// Runs the form up to the answer it waits for after the last key, in the guide
// field or in the guide series it opened.
void runFormLeftWaiting(Scenario& s) {
    s.expectToStopWaitingForKey().run([](Session& x) { enterRodParameters(x); });
}

std::vector<Guide> evenGuides(int count) {
    std::vector<Guide> guides;
    for (int i = 0; i < count; ++i) guides.push_back({static_cast<int16_t>(10 * i + 5), 1.f});
    return guides;
}

TEST(GuideField, WeightAndPositionStoreAGuideAndOpenTheNextCell) {
    Scenario s;
    rodAtTheGuideField(s).keys({"1.2", "Enter", "30", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[30], 1.2f);
    EXPECT_EQ(s.row(13), framedRow({{2, "Poid"}, {8, "1.2"}})) << s.dump();
    EXPECT_EQ(s.row(14), framedRow({{2, "Pos."}, {8, "30"}}));
    EXPECT_TRUE(s.reverseAt(13, 11));
    EXPECT_FALSE(s.reverseAt(13, 10));
    EXPECT_EQ(s.console.cursorRow(), 13);
    EXPECT_EQ(s.console.cursorColumn(), 16);
    EXPECT_FLOAT_EQ(s.session.lastGuideWeight, 1.2f);
}

TEST(GuideField, PositionIsAskedInTheCellBelowTheWeight) {
    Scenario s;
    rodAtTheGuideField(s).keys({"1.2", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_TRUE(s.reverseAt(14, 7)) << s.dump();
    EXPECT_EQ(s.console.cursorRow(), 14);
    EXPECT_EQ(s.console.cursorColumn(), 12);
}

TEST(GuideField, CellsListTheGuidesFromTheTipFourColumnsApart) {
    Scenario s;
    rodAtTheGuideField(s).keys({"1", "Enter", "41", "Enter", "1.234", "Enter", "12", "Enter", "1.2", "Enter", "26",
                                "Enter"});
    runFormLeftWaiting(s);
    // A longer number is cut by the next cell's leading blank.
    EXPECT_EQ(s.row(13), framedRow({{2, "Poid"}, {7, " 1.2 1.2 1"}})) << s.dump();
    EXPECT_EQ(s.row(14), framedRow({{2, "Pos."}, {7, " 12  26  41"}}));
    EXPECT_TRUE(s.reverseAt(13, 19));
}

TEST(GuideField, WeightZeroRemovesAndASecondGuideAtThePositionReplaces) {
    Scenario s;
    rodAtTheGuideField(s).keys({"1.2", "Enter", "30", "Enter", "1.4", "Enter", "30", "Enter", "2", "Enter", "60",
                                "Enter", "0", "Enter", "30", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.session.design.guideLoads[30], 0);
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[60], 2.f);
    EXPECT_EQ(listGuides(s.session.design).size(), 1u);
    EXPECT_EQ(s.row(13), framedRow({{2, "Poid"}, {8, "2"}})) << s.dump();
    EXPECT_EQ(s.row(14), framedRow({{2, "Pos."}, {8, "60"}}));
}

TEST(GuideField, EmptyPositionTakesThePositionTypedLast) {
    Scenario s;
    rodAtTheGuideField(s).keys({"2", "Enter", "Enter", "1.2", "Enter", "30", "Enter", "1.7", "Enter", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[0], 2.f) << s.dump();  // nothing typed before: the tip
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[30], 1.7f);
    EXPECT_EQ(s.session.lastGuidePosition, 30);
}

TEST(GuideField, EmptyWeightEndsTheGuideEntry) {
    Scenario s;
    rodAtTheGuideField(s).keys({"1.2", "Enter", "30", "Enter", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.text(13, 11, 8), "        ") << s.dump();
    EXPECT_FALSE(s.reverseAt(13, 11));
    EXPECT_TRUE(s.reverseAt(15, 60));
    EXPECT_EQ(s.console.cursorRow(), 15);
    EXPECT_EQ(s.console.cursorColumn(), 68);
}

TEST(GuideField, PositionOffTheRodRingsAndIsAskedAgain) {
    Scenario s;
    rodAtTheGuideField(s).keys({"1", "Enter", "251", "Enter", "-1", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.console.bells(), 2);
    EXPECT_EQ(s.row(14), framedRow({{2, "Pos."}})) << s.dump();
    EXPECT_TRUE(s.reverseAt(14, 7));
    EXPECT_EQ(s.console.cursorRow(), 14);
    EXPECT_EQ(s.console.cursorColumn(), 12);
    EXPECT_EQ(listGuides(s.session.design).size(), 0u);
}

TEST(GuideField, PositionAtTheButtIsTakenAfterARefusal) {
    Scenario s;
    rodAtTheGuideField(s).keys({"1", "Enter", "251", "Enter", "250", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[250], 1.f);
    EXPECT_EQ(s.session.design.guideLoads.upperBound(), 250);
}

TEST(GuideField, RememberedPositionBeyondAShortenedRodIsRefused) {
    Scenario s;
    s.session.lastGuidePosition = 260;
    rodAtTheGuideField(s).keys({"1", "Enter", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.console.bells(), 1);
    EXPECT_EQ(s.console.cursorRow(), 14) << s.dump();
}

TEST(GuideField, FullRowRefusesANewGuideWithTheBell) {
    Scenario s;
    rodAtTheGuideField(s, evenGuides(maxGuides)).keys({"2", "Enter", "200", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.console.bells(), 1);
    EXPECT_EQ(s.session.design.guideLoads[200], 0);
    EXPECT_TRUE(s.reverseAt(13, 71)) << s.dump();  // the entry cell after the 16th guide
    EXPECT_EQ(s.text(14, 67, 4), " 155");
    EXPECT_EQ(s.text(13, 80, 1), "║");
    EXPECT_EQ(s.text(14, 80, 1), "║");
}

TEST(GuideField, FullRowStillReplacesAndRemoves) {
    Scenario s;
    rodAtTheGuideField(s, evenGuides(maxGuides))
        .keys({"2", "Enter", "15", "Enter", "0", "Enter", "25", "Enter", "3", "Enter", "200", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.console.bells(), 0);
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[15], 2.f);
    EXPECT_EQ(s.session.design.guideLoads[25], 0);
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[200], 3.f);
    EXPECT_EQ(listGuides(s.session.design).size(), static_cast<std::size_t>(maxGuides));
}

TEST(GuideField, MoreGuidesThanCellsShowAMarkerAndTheButtGuide) {
    Scenario s;
    rodAtTheGuideField(s, evenGuides(20));
    runFormLeftWaiting(s);
    EXPECT_EQ(s.text(13, 59, 12), " 1   +5  1  ") << s.dump();
    EXPECT_EQ(s.text(14, 59, 12), " 135 ... 195");
    EXPECT_TRUE(s.reverseAt(13, 71));
    EXPECT_EQ(s.text(13, 80, 1), "║");
}

TEST(GuideField, CalculOpensTheGuideSeriesWithTheWeightAsDefault) {
    Scenario s;
    rodAtTheGuideField(s, {{60, 1.f}}).keys({"1.5", "Enter", "CALCUL", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.text(13, 25, 32), "Quel est le nombre d'anneaux ?  ") << s.dump();
    EXPECT_FLOAT_EQ(s.session.lastGuideWeight, 1.5f);
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[60], 1.f);  // the weight was not stored as a guide
    EXPECT_FALSE(s.reverseAt(13, 25));
}

TEST(GuideField, AfterTheSeriesTheFieldListsItsGuidesAndOpensTheNextCell) {
    Scenario s;
    rodAtTheGuideField(s, {{60, 1.f}})
        .keys({"1.5", "Enter", "CALCUL", "Enter", "2", "Enter", "10", "Enter", "100", "Enter", "Enter", "2", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.row(13), framedRow({{2, "Poid"}, {7, " 1.5 2"}})) << s.dump();
    EXPECT_EQ(s.row(14), framedRow({{2, "Pos."}, {7, " 10  100"}}));
    EXPECT_TRUE(s.reverseAt(13, 15));
    EXPECT_EQ(s.session.design.guideLoads[60], 0);
}

TEST(GuideField, LowerCaseCalculAlsoOpensTheSeriesButOtherSpellingsAreNumbers) {
    Scenario s;
    rodAtTheGuideField(s).keys({"1", "Enter", "calcul", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.text(13, 25, 30), "Quel est le nombre d'anneaux ?") << s.dump();
    Scenario t;
    rodAtTheGuideField(t).keys({"1", "Enter", "Calcul", "Enter"});
    runFormLeftWaiting(t);
    EXPECT_FLOAT_EQ(t.session.design.guideLoads[0], 1.f);
}

}  // namespace
}  // namespace kalmor::test
