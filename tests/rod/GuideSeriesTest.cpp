#include <gtest/gtest.h>

#include "core/design/GuideList.h"
#include "core/design/GuideSeries.h"
#include "rod/GuideSeriesEntry.h"
#include "ui/Frame.h"
#include "tests/support/FramedRow.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

struct SeriesCase {
    int16_t count, first, last;
    float increment;
    std::vector<int16_t> positions;
};

class GuideSeriesArithmetic : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(GuideSeriesArithmetic, GivesTheExactSeries) {
    const SeriesCase& c = GetParam();
    EXPECT_EQ(guideSeriesIncrement(c.count, c.first, c.last), c.increment);
    EXPECT_EQ(guideSeriesPositions(c.count, c.first, c.last), c.positions);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GuideSeriesArithmetic,
    ::testing::Values(SeriesCase{10, 12, 200, 0.8888889f, {12, 26, 41, 59, 78, 99, 121, 146, 172, 200}},
                      // 22.5, 37.5, 97.5 and 122.5 go to the even neighbour.
                      SeriesCase{8, 10, 150, 1.25f, {10, 22, 38, 55, 75, 98, 122, 150}},
                      // A negative increment: the gaps shrink and positions repeat.
                      SeriesCase{4, 15, 15, -3.75f, {15, 22, 22, 15}},
                      SeriesCase{2, 30, 90, 15.f, {30, 90}},
                      SeriesCase{4, 10, 100, 5.f, {10, 30, 60, 100}}));

// A 250 cm rod with the given guides, the guide series run on it.
Scenario& seriesOnRod(Scenario& s, const std::vector<Guide>& guides = {}) {
    changeRodLength(s.session.design, 250);
    for (const Guide& g : guides) s.session.design.guideLoads[g.position] = g.weight;
    return s;
}

void runSeries(Scenario& s) {
    s.run([](Session& x) {
        drawFrame(x);
        enterGuideSeries(x);
    });
}

TEST(GuideSeriesEntry, AsksTheThreeQuestionsOnRowThirteen) {
    Scenario s;
    seriesOnRod(s);
    s.expectToStopWaitingForKey();
    runSeries(s);
    EXPECT_EQ(s.text(13, 10, 61), std::string(15, ' ') + "Quel est le nombre d'anneaux ?  " + std::string(14, ' '))
        << s.dump();
    EXPECT_EQ(s.console.cursorColumn(), 57);
}

TEST(GuideSeriesEntry, FirstPositionQuestion) {
    Scenario s;
    seriesOnRod(s).keys({"3", "Enter"});
    s.expectToStopWaitingForKey();
    runSeries(s);
    EXPECT_EQ(s.text(13, 10, 61),
              "   Quelle est la position du premier anneau ?  " + std::string(14, ' '))
        << s.dump();
}

TEST(GuideSeriesEntry, LastPositionQuestion) {
    Scenario s;
    seriesOnRod(s).keys({"3", "Enter", "12", "Enter"});
    s.expectToStopWaitingForKey();
    runSeries(s);
    EXPECT_EQ(s.text(13, 13, 44), "Quelle est la position du dernier anneau ?  ") << s.dump();
    EXPECT_EQ(s.text(13, 57, 13), std::string(13, ' '));
}

TEST(GuideSeriesEntry, EachWeightIsAskedWithTheLastWeightAsDefault) {
    Scenario s;
    s.session.lastGuideWeight = 1.5f;
    seriesOnRod(s).keys({"4", "Enter", "10", "Enter", "100", "Enter"});
    s.expectToStopWaitingForKey();
    runSeries(s);
    EXPECT_EQ(s.row(13), framedRow({{15, "Quel est le poids de l'anneau en position 10"}, {60, " [1.50]  "}}))
        << s.dump();
    EXPECT_EQ(s.console.cursorColumn(), 69);
}

TEST(GuideSeriesEntry, ATypedWeightBecomesTheDefaultOfTheFollowingGuides) {
    Scenario s;
    s.session.lastGuideWeight = 1.5f;
    seriesOnRod(s).keys({"4", "Enter", "10", "Enter", "100", "Enter", "Enter", "2", "Enter", "Enter", "0", "Enter"});
    runSeries(s);
    const FloatTable& g = s.session.design.guideLoads;
    EXPECT_FLOAT_EQ(g[10], 1.5f);
    EXPECT_FLOAT_EQ(g[30], 2.f);
    EXPECT_FLOAT_EQ(g[60], 2.f);
    EXPECT_FLOAT_EQ(g[100], 2.f);
    EXPECT_FLOAT_EQ(s.session.lastGuideWeight, 2.f);
    EXPECT_EQ(listGuides(s.session.design).size(), 4u);
}

TEST(GuideSeriesEntry, WeightQuestionShowsTheDefaultRounded) {
    Scenario s;
    s.session.lastGuideWeight = 1.234f;
    seriesOnRod(s).keys({"2", "Enter", "30", "Enter", "90", "Enter", "Enter"});
    s.expectToStopWaitingForKey();
    runSeries(s);
    EXPECT_EQ(s.row(13), framedRow({{15, "Quel est le poids de l'anneau en position 90"}, {60, " [1.23]  "}}))
        << s.dump();
}

TEST(GuideSeriesEntry, ReplacesEveryGuideButTheOneAtTheTip) {
    Scenario s;
    s.session.lastGuideWeight = 1.f;
    seriesOnRod(s, {{0, 3.f}, {50, 2.f}, {250, 4.f}})
        .keys({"2", "Enter", "30", "Enter", "90", "Enter", "Enter", "Enter"});
    runSeries(s);
    const std::vector<Guide> guides = listGuides(s.session.design);
    ASSERT_EQ(guides.size(), 3u);
    EXPECT_EQ(guides[0].position, 0);
    EXPECT_FLOAT_EQ(guides[0].weight, 3.f);
    EXPECT_EQ(guides[1].position, 30);
    EXPECT_EQ(guides[2].position, 90);
}

TEST(GuideSeriesEntry, RepeatedPositionsHoldTheWeightGivenLast) {
    Scenario s;
    seriesOnRod(s).keys(
        {"4", "Enter", "15", "Enter", "15", "Enter", "1", "Enter", "2", "Enter", "3", "Enter", "4", "Enter"});
    runSeries(s);
    const std::vector<Guide> guides = listGuides(s.session.design);
    ASSERT_EQ(guides.size(), 2u);
    EXPECT_EQ(guides[0].position, 15);
    EXPECT_FLOAT_EQ(guides[0].weight, 4.f);
    EXPECT_EQ(guides[1].position, 22);
    EXPECT_FLOAT_EQ(guides[1].weight, 3.f);
}

struct Refusal {
    std::vector<std::string> keys;
    std::string message;
    int questionColumn;  // where the question asked again starts
};

class GuideSeriesRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(GuideSeriesRefusal, RingsExplainsAndAsksAgain) {
    const Refusal& r = GetParam();
    Scenario s;
    seriesOnRod(s, {{50, 2.f}});
    for (const std::string& key : r.keys) s.keys({key, "Enter"});
    s.expectToStopWaitingForKey();
    runSeries(s);
    EXPECT_EQ(s.console.bells(), 1) << s.dump();
    EXPECT_EQ(s.row(14), framedRow({{10, r.message}}));
    EXPECT_EQ(s.console.cursorRow(), 13);
    EXPECT_EQ(s.text(13, r.questionColumn, 6), "Quel" + std::string(r.questionColumn == 25 ? " e" : "le"));
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[50], 2.f);  // nothing changed yet
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GuideSeriesRefusal,
    ::testing::Values(Refusal{{"1"}, "Nombre d'anneaux : de 2 à 16.", 25},
                      Refusal{{"0"}, "Nombre d'anneaux : de 2 à 16.", 25},
                      Refusal{{"17"}, "Nombre d'anneaux : de 2 à 16.", 25},
                      Refusal{{"3", "251"}, "Position : de 0 à 250 cm.", 13},
                      Refusal{{"3", "10", "-4"}, "Position : de 0 à 250 cm.", 13},
                      // 2 x (200 - 50) = 300: the second guide would be beyond the butt.
                      Refusal{{"4", "200", "200"}, "Ces anneaux sortent de la canne : recommencer.", 25}));

TEST(GuideSeriesEntry, SixteenGuidesBesideOneAtTheTipAreTooMany) {
    Scenario s;
    seriesOnRod(s, {{0, 2.f}}).keys({"16", "Enter", "10", "Enter", "240", "Enter"});
    s.expectToStopWaitingForKey();
    runSeries(s);
    EXPECT_EQ(s.console.bells(), 1);
    EXPECT_EQ(s.row(14), framedRow({{10, "Trop d'anneaux avec celui de la pointe : 16 au plus."}})) << s.dump();
}

TEST(GuideSeriesEntry, AcceptedSeriesClearsTheRefusalMessage) {
    Scenario s;
    seriesOnRod(s).keys({"1", "Enter", "2", "Enter", "0", "Enter", "250", "Enter"});
    s.expectToStopWaitingForKey();
    runSeries(s);
    EXPECT_EQ(s.row(14), framedRow({})) << s.dump();
    EXPECT_EQ(s.text(13, 15, 43), "Quel est le poids de l'anneau en position 0");
}

TEST(GuideSeriesEntry, SeriesFromTipToButtIsAccepted) {
    Scenario s;
    s.session.lastGuideWeight = 1.f;
    seriesOnRod(s).keys({"16", "Enter", "0", "Enter", "250", "Enter"});
    for (int i = 0; i < 16; ++i) s.keys({"Enter"});
    runSeries(s);
    EXPECT_EQ(s.console.bells(), 0);
    EXPECT_EQ(listGuides(s.session.design).size(), 16u);
    EXPECT_FLOAT_EQ(s.session.design.guideLoads[250], 1.f);
}

}  // namespace
}  // namespace kalmor::test
