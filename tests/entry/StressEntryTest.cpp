#include <gtest/gtest.h>

#include "core/calc/GarrisonCurve.h"
#include "stress/StressEntry.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

void setRod(Scenario& s, int16_t length) {
    s.session.design.rodLength = length;
    recreateTable(s.session.design.stressCurve, length);
}

void setPoints(Scenario& s, std::initializer_list<std::pair<int, int16_t>> points) {
    for (const auto& [position, stress] : points) s.session.design.stressCurve[position] = stress;
}

// The curve's points as (position, stress), in order of position.
std::vector<std::pair<int, int>> pointsOf(const Scenario& s) {
    std::vector<std::pair<int, int>> points;
    const IntTable& curve = s.session.design.stressCurve;
    for (int p = 0; p <= curve.upperBound(); ++p)
        if (curve[p] != 0) points.emplace_back(p, curve[p]);
    return points;
}

TEST(StressEntry, ScreenOfTheGarrisonCurveWaitsInTheCellAfterTheLastPoint) {
    Scenario s;
    s.session.design.rodLength = 200;
    placeGarrisonCurve(s.session.design);
    s.expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_EQ(s.text(5, 3, 36), "La canne a une longueur de  200  cm.") << s.dump();
    EXPECT_EQ(s.text(7, 3, 10), "O = Oz/In2");
    EXPECT_EQ(s.text(8, 3, 10), "K = Kg/Cm2");
    EXPECT_EQ(s.text(9, 3, 40), "P = Position en cm par rapport au scion.");
    EXPECT_EQ(s.text(11, 3, 52), "O  196  196  189  180  170  164  158  153  150  147 ");
    EXPECT_EQ(s.text(12, 3, 52), "K  861  861  830  790  746  720  696  674  659  646 ");
    EXPECT_EQ(s.text(13, 3, 52), "P  0    14   25   50   75   100  125  150  175  200 ");
    EXPECT_EQ(s.text(15, 3, 42), "Entrez 000 comme valeur pour tout effacer.");
    // The value cell: five reverse blanks at column 55 of the K row, the cursor after them.
    for (int c = 55; c < 60; ++c) EXPECT_TRUE(s.reverseAt(12, c)) << c;
    EXPECT_FALSE(s.reverseAt(12, 54));
    EXPECT_FALSE(s.reverseAt(12, 60));
    EXPECT_EQ(s.console.cursorRow(), 12);
    EXPECT_EQ(s.console.cursorColumn(), 60);
}

TEST(StressEntry, PositionCellIsBelowTheValueCell) {
    Scenario s;
    setRod(s, 200);
    setPoints(s, {{0, 800}});
    s.keys({"750", "Enter"}).expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_EQ(s.text(12, 10, 8), "     750") << s.dump();
    for (int c = 10; c < 15; ++c) EXPECT_TRUE(s.reverseAt(13, c)) << c;
    EXPECT_EQ(s.console.cursorRow(), 13);
    EXPECT_EQ(s.console.cursorColumn(), 15);
}

TEST(StressEntry, NewPointIsListedInOrderOfPosition) {
    Scenario s;
    setRod(s, 200);
    setPoints(s, {{0, 861}, {25, 830}, {50, 790}, {200, 646}});
    s.keys({"800", "Enter", "30", "Enter"}).expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_EQ(s.text(12, 3, 27), "K  861  830  800  790  646 ") << s.dump();
    EXPECT_EQ(s.text(13, 3, 27), "P  0    25   30   50   200 ");
    EXPECT_EQ(s.text(11, 3, 27), "O  196  189  182  180  147 ");
    EXPECT_FALSE(s.reverseAt(13, 15));
    EXPECT_TRUE(s.reverseAt(12, 30));
}

TEST(StressEntry, ValueAnswersChangeTheCurve) {
    using Points = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        std::string value, position;
        Points expected;
    };
    const Points start = {{0, 861}, {60, 700}, {200, 646}};
    const Case cases[] = {
        {"zero removes a point", "0", "60", {{0, 861}, {200, 646}}},
        {"double zero removes too", "00", "60", {{0, 861}, {200, 646}}},
        {"zero where there is none", "0", "61", start},
        {"changed point", "650", "200", {{0, 861}, {60, 700}, {200, 650}}},
        {"half up", "862.6", "100", {{0, 861}, {60, 700}, {100, 863}, {200, 646}}},
        {"half to even", "862.5", "100", {{0, 861}, {60, 700}, {100, 862}, {200, 646}}},
        {"letters are 0", "abc", "0", {{60, 700}, {200, 646}}},
        {"position in letters is the tip", "500", "xyz", {{0, 500}, {60, 700}, {200, 646}}},
        {"beyond the rod is ignored", "500", "250", start},
        {"negative position is ignored", "500", "-1", start},
    };
    for (const Case& c : cases) {
        Scenario s;
        setRod(s, 200);
        setPoints(s, {{0, 861}, {60, 700}, {200, 646}});
        s.keys({c.value, "Enter", c.position, "Enter", "Enter"}).run(enterStressCurve);
        EXPECT_EQ(pointsOf(s), c.expected) << c.name;
    }
}

TEST(StressEntry, ThreeZerosClearTheCurve) {
    Scenario s;
    s.session.design.rodLength = 200;
    placeGarrisonCurve(s.session.design);
    s.keys({"000", "Enter"}).expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_TRUE(pointsOf(s).empty());
    EXPECT_EQ(s.text(11, 2, 78), " O" + std::string(76, ' ')) << s.dump();
    EXPECT_EQ(s.text(12, 2, 78), " K     " + std::string(71, ' '));
    EXPECT_EQ(s.text(15, 3, 42), "Entrez 000 comme valeur pour tout effacer.");
    EXPECT_TRUE(s.reverseAt(12, 5));
    EXPECT_EQ(s.session.design.stressCurve.upperBound(), 200);  // cleared, not resized
}

TEST(StressEntry, EmptyPositionReusesTheLastPositionTyped) {
    Scenario s;
    setRod(s, 200);
    setPoints(s, {{0, 861}});
    s.keys({"600", "Enter", "60", "Enter", "700", "Enter", "Enter", "Enter"}).run(enterStressCurve);
    EXPECT_EQ(pointsOf(s), (std::vector<std::pair<int, int>>{{0, 861}, {60, 700}})) << s.dump();
    EXPECT_EQ(s.session.lastStressPosition, 60);

    // The position is kept from one visit to the next.
    s.keys({"650", "Enter", "Enter", "Enter"}).run(enterStressCurve);
    EXPECT_EQ(s.session.design.stressCurve[60], 650);
}

TEST(StressEntry, PositionBeyondTheRodLeavesTheListingAsItWas) {
    Scenario s;
    s.session.design.rodLength = 200;
    placeGarrisonCurve(s.session.design);
    s.expectToStopWaitingForKey().run(enterStressCurve);
    const std::string before = s.text(11, 1, 80) + s.text(12, 1, 60) + s.text(13, 1, 80);
    s.keys({"500", "Enter", "250", "Enter"}).expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_EQ(s.text(11, 1, 80) + s.text(12, 1, 60) + s.text(13, 1, 80), before) << s.dump();
}

TEST(StressEntry, EmptyValueEndsTheTask) {
    Scenario s;
    setRod(s, 200);
    setPoints(s, {{0, 861}, {200, 646}});
    bool returned = false;
    s.keys({"Enter"}).run([&](Session& x) {
        enterStressCurve(x);
        returned = true;
    });
    EXPECT_TRUE(returned);
    EXPECT_EQ(s.text(12, 15, 8), std::string(8, ' ')) << s.dump();
    EXPECT_EQ(pointsOf(s).size(), 2u);
}

TEST(StressEntry, DecimalCommaIsAskedAgain) {
    Scenario s;
    setRod(s, 200);
    s.keys({"862,5", "Enter"}).expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_EQ(s.text(13, 1, 27), "Recommencer depuis le début") << s.dump();
    EXPECT_TRUE(s.reverseAt(14, 1));  // the value is asked again on the next row
    EXPECT_EQ(s.console.cursorRow(), 14);
    EXPECT_EQ(s.console.cursorColumn(), 6);
    EXPECT_TRUE(pointsOf(s).empty());

    s.keys({"862,5", "Enter", "862.5", "Enter", "10", "Enter", "Enter"}).run(enterStressCurve);
    EXPECT_EQ(pointsOf(s), (std::vector<std::pair<int, int>>{{10, 862}}));
}

TEST(StressEntry, ValueOutsideSixteenBitsIsRunTimeErrorSix) {
    for (const char* value : {"40000", "-32769", "1E9"}) {
        Scenario s;
        setRod(s, 200);
        s.keys({"F2", "F1", value, "Enter"}).expectToStopWaitingForKey().runMenus();
        EXPECT_EQ(s.text(11, 5, 17), "Erreur BASIC n° :") << s.dump();
        EXPECT_EQ(s.text(11, 22, 3), "  6") << value;
        EXPECT_EQ(s.text(13, 5, 24), "Dépassement de capacité.");
        EXPECT_TRUE(pointsOf(s).empty());
    }
}

TEST(StressEntry, PositionOutsideSixteenBitsIsRunTimeErrorSix) {
    Scenario s;
    setRod(s, 200);
    s.keys({"F2", "F1", "700", "Enter", "99999", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(13, 5, 24), "Dépassement de capacité.") << s.dump();
    EXPECT_TRUE(pointsOf(s).empty());
}

TEST(StressEntry, SixteenthPointGoesToASecondBandAndTheCellStaysOnTheScreen) {
    Scenario s;
    setRod(s, 200);
    for (int i = 0; i < 15; ++i) s.session.design.stressCurve[i * 10] = 700;
    s.expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_EQ(s.text(13, 75, 5), " 140 ") << s.dump();
    EXPECT_EQ(s.text(17, 3, 1), "O");
    EXPECT_EQ(s.text(18, 3, 1), "K");
    EXPECT_EQ(s.text(19, 3, 1), "P");
    EXPECT_TRUE(s.reverseAt(18, 5));
    EXPECT_EQ(s.text(12, 80, 1), "║");

    s.keys({"650", "Enter", "200", "Enter"}).expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_EQ(s.text(18, 3, 7), "K  650 ") << s.dump();
    EXPECT_EQ(s.text(19, 3, 7), "P  200 ");
    EXPECT_TRUE(s.reverseAt(18, 10));
}

TEST(StressEntry, PastThreeBandsTheListingMovesOnByABand) {
    Scenario s;
    setRod(s, 200);
    for (int i = 0; i < 45; ++i) s.session.design.stressCurve[i * 2] = 700;
    s.expectToStopWaitingForKey().run(enterStressCurve);
    // Bands of the points 15-29 and 30-44, then the cell's band.
    EXPECT_EQ(s.text(13, 3, 7), "P  30  ") << s.dump();
    EXPECT_EQ(s.text(19, 75, 5), " 88  ");
    EXPECT_EQ(s.text(21, 3, 77), "O" + std::string(76, ' '));
    EXPECT_TRUE(s.reverseAt(22, 5));
    EXPECT_FALSE(s.reverseAt(12, 5));

    // A point at the tip moves every point on by one place.
    s.keys({"650", "Enter", "1", "Enter"}).expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_EQ(s.text(13, 3, 7), "P  28  ") << s.dump();
    EXPECT_EQ(s.text(23, 3, 7), "P  88  ");
    EXPECT_TRUE(s.reverseAt(22, 10));
    EXPECT_FALSE(s.reverseAt(22, 5));
}

TEST(StressEntry, CellInTheLastColumnEndsInsideTheFrame) {
    Scenario s;
    setRod(s, 200);
    for (int i = 0; i < 14; ++i) s.session.design.stressCurve[i] = 700;
    s.keys({"Enter"}).run(enterStressCurve);
    EXPECT_TRUE(s.reverseAt(12, 75)) << s.dump();
    EXPECT_EQ(s.text(12, 80, 1), "║");
}

TEST(StressEntry, AnswerTypedInTheLastPlaceLeavesTheFrameWhole) {
    Scenario s;
    setRod(s, 200);
    for (int i = 0; i < 14; ++i) s.session.design.stressCurve[i] = 700;
    s.keys({"650", "Enter", "100", "Enter"}).expectToStopWaitingForKey().run(enterStressCurve);
    EXPECT_EQ(s.text(12, 75, 6), " 650 ║") << s.dump();
    EXPECT_EQ(s.text(13, 1, 3), "║ P");
    EXPECT_EQ(s.text(14, 1, 4), "║   ");
    EXPECT_TRUE(s.reverseAt(18, 5));
}

TEST(StressEntry, RodWithoutLengthOnlyTakesTheTip) {
    Scenario s;
    s.keys({"500", "Enter", "1", "Enter", "600", "Enter", "0", "Enter", "Enter"}).run(enterStressCurve);
    EXPECT_EQ(pointsOf(s), (std::vector<std::pair<int, int>>{{0, 600}})) << s.dump();
}

}  // namespace
}  // namespace kalmor::test
