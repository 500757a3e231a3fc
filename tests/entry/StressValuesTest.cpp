#include <gtest/gtest.h>

#include "core/calc/GarrisonCurve.h"
#include "stress/StressValues.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

void setRod(Scenario& s, int16_t length) {
    s.session.design.rodLength = length;
    recreateTable(s.session.design.stressCurve, length);
}

TEST(StressValues, EmptyCurveShowsTheLegendAlone) {
    Scenario s;
    setRod(s, 200);
    s.expectToStopWaitingForKey().run(showStressValues);
    EXPECT_EQ(s.text(5, 3, 36), "La canne a une longueur de  200  cm.") << s.dump();
    EXPECT_EQ(s.text(7, 3, 10), "O = Oz/In2");
    EXPECT_EQ(s.text(8, 3, 10), "K = Kg/Cm2");
    EXPECT_EQ(s.text(9, 3, 40), "P = Position en cm par rapport au scion.");
    EXPECT_EQ(s.text(11, 2, 78), " O" + std::string(76, ' '));
    EXPECT_EQ(s.text(12, 2, 78), " K" + std::string(76, ' '));
    EXPECT_EQ(s.text(13, 2, 78), " P" + std::string(76, ' '));
    EXPECT_EQ(s.text(17, 2, 78), std::string(78, ' '));
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
}

TEST(StressValues, GarrisonCurveOnA240CmRod) {
    Scenario s;
    s.session.design.rodLength = 240;
    placeGarrisonCurve(s.session.design);
    s.expectToStopWaitingForKey().run(showStressValues);
    EXPECT_EQ(s.text(11, 3, 52), "O  196  196  189  180  170  164  158  153  150  147 ") << s.dump();
    EXPECT_EQ(s.text(12, 3, 52), "K  861  861  830  790  746  720  696  674  659  646 ");
    EXPECT_EQ(s.text(13, 3, 52), "P  0    14   25   50   75   100  125  150  175  240 ");
    EXPECT_EQ(s.row(14), "║" + std::string(78, ' ') + "║");
}

TEST(StressValues, PointPastTheRodIsNotListed) {
    Scenario s;
    setRod(s, 100);
    s.session.design.stressCurve[100] = 500;
    s.session.design.rodLength = 90;  // shortened: the table still holds 100
    s.expectToStopWaitingForKey().run(showStressValues);
    EXPECT_EQ(s.text(12, 5, 75), std::string(75, ' ')) << s.dump();
}

TEST(StressValues, MoreThanOnePageShowsTheRestAfterAKey) {
    Scenario s;
    setRod(s, 100);
    for (int p = 0; p <= 50; ++p) s.session.design.stressCurve[p] = static_cast<int16_t>(500 + p);
    s.expectToStopWaitingForKey().run(showStressValues);
    EXPECT_EQ(s.text(12, 75, 5), " 514 ") << s.dump();
    EXPECT_EQ(s.text(17, 3, 7), "O  117 ");
    EXPECT_EQ(s.text(18, 3, 7), "K  515 ");
    EXPECT_EQ(s.text(23, 75, 5), " 44  ");
    // Another page follows: the page is named on row 24, as on the profile entry screen.
    EXPECT_EQ(s.row(24), "║" + std::string(38, ' ') + "Page 1/2" + std::string(32, ' ') + "║");
    for (int row = 11; row <= 23; ++row) EXPECT_EQ(s.text(row, 80, 1), "║") << row;

    s.keys({" "}).expectToStopWaitingForKey().run(showStressValues);
    EXPECT_EQ(s.text(13, 3, 32), "P  45   46   47   48   49   50  ") << s.dump();
    EXPECT_EQ(s.text(17, 2, 78), std::string(78, ' '));
    EXPECT_EQ(s.text(22, 2, 78), std::string(78, ' '));
    EXPECT_EQ(s.text(24, 40, 8), "Page 2/2");
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
}

TEST(StressValues, OnePageNamesNoPage) {
    Scenario s;
    setRod(s, 100);
    for (int p = 0; p < 45; ++p) s.session.design.stressCurve[p] = static_cast<int16_t>(500 + p);
    s.expectToStopWaitingForKey().run(showStressValues);
    EXPECT_EQ(s.text(23, 75, 5), " 44  ") << s.dump();
    EXPECT_EQ(s.row(24), "║" + std::string(78, ' ') + "║");
}

}  // namespace
}  // namespace kalmor::test
