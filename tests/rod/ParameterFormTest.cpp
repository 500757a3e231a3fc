#include <gtest/gtest.h>

#include "platform/RuntimeError.h"
#include "rod/ParameterForm.h"
#include "tests/support/FramedRow.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

// Runs the form to its end.
void runForm(Scenario& s) {
    s.run([](Session& x) { enterRodParameters(x); });
}
// Runs the form up to the answer it waits for after the last key.
void runFormLeftWaiting(Scenario& s) {
    s.expectToStopWaitingForKey();
    runForm(s);
}

// Keeps every value of a pass on a rod with a length, up to the swell mode
// (sixteen answers: name, length, four values, the guides, nine values).
void keepValuesUpToSwellMode(Scenario& s) {
    for (int i = 0; i < 16; ++i) s.keys({"Enter"});
}
// Keeps every value up to the closing question.
void keepEveryValue(Scenario& s) {
    keepValuesUpToSwellMode(s);
    s.keys({"Enter"});
}

void giveLength(Session& session, int16_t length) { changeRodLength(session.design, length); }

TEST(ParameterForm, OpeningScreenShowsEveryQuestionAndHighlightsTheName) {
    Scenario s;
    runFormLeftWaiting(s);
    EXPECT_EQ(s.text(1, 18, 44), "══Introduction des parametres de la canne.══") << s.dump();
    const std::vector<std::pair<int, std::string>> questions = {
        {3, "Quel est le nom de la canne ..........................:"},
        {6, "Quelle est la longueur de la canne ? (en cm)..........: 0"},
        {7, "Quel est le poids de la soie ? (en grammes/cm)........: 0"},
        {8, "Quelle est la longueur de la soie ? (en cm)...........: 0"},
        {9, "Quel est le poids de la virole ? (en grammes).........: 0"},
        {10, "Quelle est la position de la virole ? (en cm).........: 0"},
        {11, "Quel sont les poids (en grammes) et les positions des"},
        {12, "  anneaux (en cm par rapport à la pointe) ? ..........:"},
        {15, "Quel est la densité du bambou ? (en g/cm3) [1.15].....: 0"},
        {16, "Autres poids (vernis, colle, etc) ? (en g/cm2) [.08]..: 0"},
        {17, "Quel est le diamètre minimun ? (en mm) [1.6]..........: 0"},
        {18, "Quelle est l'épaisseur mini ? (en mm) ................: 0"},
        {19, "Quelle est l'épaisseur maxi ? (en mm) [1.6]...........: 0"},
        {20, "Quel est le facteur d'impact ? [4]....................: 0"},
        {21, "Longueur du SWELL .....: 0          Longueur poignée .: 0"},
        {22, "Long. porte moulinet ..: 0          SWELL mIni/mAxi ..:"},
        {23, "Avez vous terminé l'introduction des paramêtres ? [O/N]"},
    };
    for (const auto& [row, text] : questions) EXPECT_EQ(s.row(row), framedRow({{5, text}})) << row;
    EXPECT_EQ(s.row(13), framedRow({{2, "Poid"}}));
    EXPECT_EQ(s.row(14), framedRow({{2, "Pos."}}));
    EXPECT_TRUE(s.reverseAt(4, 3));
    EXPECT_TRUE(s.reverseAt(4, 77));
    EXPECT_FALSE(s.reverseAt(4, 78));
    EXPECT_FALSE(s.reverseAt(6, 61));
    EXPECT_EQ(s.console.cursorRow(), 5);
    EXPECT_EQ(s.console.cursorColumn(), 3);
}

TEST(ParameterForm, FreshDesignClosesAtOnceOnEmptyNameAndLength) {
    Scenario s;
    s.keys({"Enter", "Enter"});
    runForm(s);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.row(row), std::string(80, ' ')) << s.dump();
    EXPECT_EQ(s.session.design.rodLength, 0);
    EXPECT_EQ(tableUpperBound(s.session.design.guideLoads), 1);
    EXPECT_EQ(s.session.design.caneDensity, 0);
}

TEST(ParameterForm, ZeroLengthOnAFreshDesignAlsoLeavesAtOnce) {
    Scenario s;
    s.keys({"Kalmor", "Enter", "0", "Enter"});
    runForm(s);
    EXPECT_EQ(s.session.design.rodName, "Kalmor");
    EXPECT_EQ(s.session.design.rodLength, 0);
}

TEST(ParameterForm, FieldBeingAnsweredIsInReverseVideoAndThenRedrawnNormal) {
    Scenario s;
    s.keys({"Enter", "250", "Enter"});
    runFormLeftWaiting(s);
    // Line weight now asked: its value is highlighted, the length shown normal with its blanks.
    EXPECT_TRUE(s.reverseAt(7, 60)) << s.dump();
    EXPECT_TRUE(s.reverseAt(7, 62));
    EXPECT_FALSE(s.reverseAt(6, 60));
    EXPECT_EQ(s.text(6, 60, 21), " 250                ║");
    EXPECT_EQ(s.console.cursorRow(), 7);
    EXPECT_EQ(s.console.cursorColumn(), 68);
}

TEST(ParameterForm, EmptyOrZeroAnswersGetTheDefaultsExceptTheMinimumWall) {
    Scenario s;
    s.keys({"Enter", "250", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "0", "Enter", "Enter", "abc",
            "Enter", "Enter", "0", "Enter", "Enter"});
    runFormLeftWaiting(s);
    const RodDesign& d = s.session.design;
    EXPECT_FLOAT_EQ(d.caneDensity, 1.15f);
    EXPECT_FLOAT_EQ(d.varnishWeight, 0.08f);
    EXPECT_FLOAT_EQ(d.minDiameter, 1.6f);
    EXPECT_EQ(d.minWall, 0);
    EXPECT_FLOAT_EQ(d.maxWall, 1.6f);
    EXPECT_FLOAT_EQ(d.impactFactor, 4);
    EXPECT_EQ(d.lineWeight, 0);
    EXPECT_EQ(s.text(15, 60, 20), " 1.15               ") << s.dump();
    EXPECT_EQ(s.text(16, 60, 20), " .08                ");
    EXPECT_EQ(s.text(17, 60, 20), " 1.6                ");
    EXPECT_EQ(s.text(18, 60, 20), " 0                  ");
    EXPECT_EQ(s.text(19, 60, 20), " 1.6                ");
    // The impact factor is answered: the swell length is asked next.
    EXPECT_EQ(s.text(20, 60, 20), " 4                  ");
    EXPECT_TRUE(s.reverseAt(21, 29));
}

TEST(ParameterForm, TypedValuesAreNotReplacedByDefaults) {
    Scenario s;
    s.keys({"Enter", "250", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "1.2", "Enter", ".1", "Enter",
            "2", "Enter", "Enter", "0", "Enter", "6"});
    runFormLeftWaiting(s);
    const RodDesign& d = s.session.design;
    EXPECT_FLOAT_EQ(d.caneDensity, 1.2f);
    EXPECT_FLOAT_EQ(d.varnishWeight, 0.1f);
    EXPECT_FLOAT_EQ(d.minDiameter, 2);
    EXPECT_FLOAT_EQ(d.maxWall, 1.6f);
}

class LengthAnswer : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(LengthAnswer, IsRoundedHalvesToEven) {
    const auto [answer, length] = GetParam();
    Scenario s;
    s.keys({"Enter", answer, "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.session.design.rodLength, length);
    EXPECT_EQ(tableUpperBound(s.session.design.guideLoads), length);
    EXPECT_EQ(tableUpperBound(s.session.design.stressCurve), length);
    EXPECT_EQ(s.text(6, 60, 5), " " + std::to_string(length) + " ") << s.dump();
}

INSTANTIATE_TEST_SUITE_P(Answers, LengthAnswer,
                         ::testing::Values(std::tuple{"250.5", 250}, std::tuple{"251.5", 252},
                                           std::tuple{"  249.6  ", 250}, std::tuple{"600", 600}));

TEST(ParameterForm, DecimalCommaIsRefusedByTheLineReader) {
    Scenario s;
    s.keys({"Enter", "250,5", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.text(7, 1, 27), "Recommencer depuis le début") << s.dump();
    EXPECT_EQ(s.session.design.rodLength, 0);
    EXPECT_EQ(s.console.cursorRow(), 8);
}

TEST(ParameterForm, LengthAskedAgainAfterTheCommaIsTaken) {
    Scenario s;
    s.keys({"Enter", "250,5", "Enter", "250", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.session.design.rodLength, 250) << s.dump();
    EXPECT_TRUE(s.reverseAt(7, 60));
}

class RefusedLength : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedLength, RingsAndAsksAgain) {
    Scenario s;
    s.keys({"Enter", GetParam(), "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.console.bells(), 1);
    EXPECT_EQ(s.session.design.rodLength, 0);
    EXPECT_TRUE(s.reverseAt(6, 60)) << s.dump();
    EXPECT_EQ(s.text(6, 68, 13), "            ║");
    EXPECT_EQ(s.console.cursorRow(), 6);
    EXPECT_EQ(s.console.cursorColumn(), 68);
}

TEST(ParameterForm, LengthAskedAgainAfterARefusalIsTaken) {
    Scenario s;
    s.keys({"Enter", "601", "Enter", "240", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.session.design.rodLength, 240);
    EXPECT_EQ(tableUpperBound(s.session.design.guideLoads), 240);
    EXPECT_EQ(s.text(6, 60, 21), " 240                ║") << s.dump();
}

INSTANTIATE_TEST_SUITE_P(Lengths, RefusedLength, ::testing::Values("-5", "601", "2000"));

TEST(ParameterForm, LengthOutsideSixteenBitsIsRunTimeErrorSix) {
    Scenario s;
    s.keys({"Enter", "40000", "Enter"});
    try {
        enterRodParameters(s.session);
        FAIL() << "the form took 40000";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), runtime_error_code::overflow);
    }
    EXPECT_EQ(s.session.design.rodLength, 0);
}

TEST(ParameterForm, OverflowReachesTheErrorScreenAndKeepsWhatWasTyped) {
    Scenario s;
    s.keys({"F1", "F1", "Nom", "Enter", "250", "Enter", "Enter", "99999", "Enter"});
    s.expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 20), "Erreur BASIC n° :  6") << s.dump();
    EXPECT_EQ(s.session.design.rodName, "Nom");
    EXPECT_EQ(s.session.design.rodLength, 250);
    EXPECT_EQ(s.session.design.lineLength, 0);
}

TEST(ParameterForm, ZeroLengthOnARodWithLengthChangesNothing) {
    Scenario s;
    giveLength(s.session, 250);
    s.keys({"Enter", "0", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.session.design.rodLength, 250);
    EXPECT_EQ(s.text(6, 60, 21), " 250                ║") << s.dump();
}

TEST(ParameterForm, LengthChangedAndBackKeepsGuidesAndStressPoints) {
    Scenario s;
    RodDesign& d = s.session.design;
    giveLength(s.session, 250);
    d.guideLoads[12] = 1.5f;
    d.guideLoads[240] = 2.f;
    d.stressCurve[0] = 1000;
    d.stressCurve[250] = 2000;
    // Pass 1: 270 cm and a guide at 265; pass 2: back to 250.
    s.keys({"Enter", "270", "Enter", "Enter", "Enter", "Enter", "Enter", "3", "Enter", "265", "Enter", "Enter"});
    s.keys({"Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "n", "Enter"});
    s.keys({"Enter", "250", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(d.rodLength, 250);
    EXPECT_EQ(tableUpperBound(d.guideLoads), 270);
    EXPECT_EQ(tableUpperBound(d.stressCurve), 270);
    EXPECT_FLOAT_EQ(d.guideLoads[12], 1.5f);
    EXPECT_FLOAT_EQ(d.guideLoads[240], 2.f);
    EXPECT_EQ(d.guideLoads[265], 0);
    EXPECT_EQ(d.stressCurve[0], 1000);
    EXPECT_EQ(d.stressCurve[250], 2000);
}

class SwellModeAnswer : public ::testing::TestWithParam<std::tuple<const char*, const char*, const char*>> {};

TEST_P(SwellModeAnswer, IsNormalised) {
    const auto [before, answer, after] = GetParam();
    Scenario s;
    giveLength(s.session, 250);
    s.session.design.swellMode = before;
    keepValuesUpToSwellMode(s);
    if (*answer) s.keys({answer});
    s.keys({"Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.session.design.swellMode, after);
    EXPECT_EQ(s.text(22, 60, 20), " " + std::string(after) + std::string(15, ' ')) << s.dump();
    EXPECT_TRUE(s.reverseAt(23, 60));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SwellModeAnswer,
    ::testing::Values(std::tuple{"", "a", "maxi"}, std::tuple{"", "A", "maxi"}, std::tuple{"maxi", "I", "mini"},
                      std::tuple{"maxi", "i", "mini"}, std::tuple{"", "Maxi", "mini"}, std::tuple{"", "MAXI", "mini"},
                      std::tuple{"", "", "mini"}, std::tuple{"maxi", "", "maxi"}, std::tuple{"", "maxi", "maxi"},
                      std::tuple{"mini", "x", "mini"}));

TEST(ParameterForm, ClosingAnsweredNStartsANewPassWithEveryValueKept) {
    Scenario s;
    s.keys({"Perche", "Enter", "250", "Enter", "0.3", "Enter"});
    s.keys({"Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter",
            "Enter", "Enter", "Enter", "n", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_TRUE(s.reverseAt(4, 3)) << s.dump();
    EXPECT_EQ(s.text(4, 3, 6), "Perche");
    EXPECT_EQ(s.text(23, 60, 3), "   ");
    EXPECT_FALSE(s.reverseAt(23, 60));
    EXPECT_EQ(s.text(6, 60, 5), " 250 ");
    EXPECT_EQ(s.text(7, 60, 4), " .3 ");
    EXPECT_EQ(s.text(15, 60, 6), " 1.15 ");
    EXPECT_EQ(s.console.cursorRow(), 5);
    EXPECT_EQ(s.console.cursorColumn(), 3);
    // The second pass changes the name and closes.
    s.keys({"Autre", "Enter"});
    keepEveryValue(s);
    s.keys({"O", "Enter"});
    runForm(s);
    EXPECT_EQ(s.session.design.rodName, "Autre");
    EXPECT_FLOAT_EQ(s.session.design.lineWeight, 0.3f);
}

class ClosingAnswer : public ::testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(ClosingAnswer, OnlyNOrLowerNGoesAgain) {
    const auto [answer, again] = GetParam();
    Scenario s;
    giveLength(s.session, 250);
    keepEveryValue(s);
    if (*answer) s.keys({answer});
    s.keys({"Enter"});
    if (again) s.expectToStopWaitingForKey();
    runForm(s);
    if (again) {
        EXPECT_TRUE(s.reverseAt(4, 3)) << s.dump();
    } else {
        EXPECT_EQ(s.row(4), std::string(80, ' ')) << s.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingAnswer,
                         ::testing::Values(std::tuple{"n", true}, std::tuple{"N", true}, std::tuple{"o", false},
                                           std::tuple{"O", false}, std::tuple{"", false}, std::tuple{"non", false}));

TEST(ParameterForm, LongAnswersNeverRunOntoTheFrameOrTheRowsBelow) {
    Scenario s;
    s.session.design.rodName = "Essai";
    giveLength(s.session, 250);
    for (int p = 1; p <= 15; ++p) s.session.design.guideLoads[p * 10] = 0.5f;
    // Fifteen characters in the line weight field, then a weight that overflows
    // the last guide cell; the form then asks the guide's position.
    s.keys({"Enter", "Enter", "0.0123456789012", "Enter", "Enter", "Enter", "Enter", "1.23456789012", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_FLOAT_EQ(s.session.design.lineWeight, 0.0123456789012f);
    EXPECT_EQ(s.row(7), framedRow({{5, "Quel est le poids de la soie ? (en grammes/cm)........: 1.234568E-02"}})) << s.dump();
    EXPECT_EQ(s.row(8), framedRow({{5, "Quelle est la longueur de la soie ? (en cm)...........: 0"}}));
    EXPECT_EQ(s.text(13, 67, 14), "     1.234567║");
    EXPECT_TRUE(s.reverseAt(14, 67));
    EXPECT_EQ(s.text(14, 1, 5), "║Pos.");
}

TEST(ParameterForm, NameLongerThanTheBandIsRefusedAndAskedAgain) {
    Scenario s;
    s.session.design.rodName = "Ancien";
    s.keys({std::string(76, 'a'), "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.console.bells(), 1);
    EXPECT_EQ(s.session.design.rodName, "Ancien");
    EXPECT_EQ(s.text(5, 3, 78), std::string(77, ' ') + "║") << s.dump();
    EXPECT_TRUE(s.reverseAt(4, 3));
    EXPECT_EQ(s.text(4, 3, 6), "Ancien");
}

TEST(ParameterForm, NameAskedAgainAfterARefusalIsTaken) {
    Scenario s;
    s.keys({std::string(80, 'a'), "Enter", "Court", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.session.design.rodName, "Court");
    EXPECT_EQ(s.row(4), framedRow({{3, "Court"}})) << s.dump();
}

TEST(ParameterForm, NameOfSeventyFiveCharactersFillsTheBand) {
    Scenario s;
    s.keys({std::string(75, 'b'), "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.session.design.rodName, std::string(75, 'b'));
    EXPECT_EQ(s.row(4), framedRow({{3, std::string(75, 'b')}})) << s.dump();
    EXPECT_EQ(s.row(5), framedRow({}));
    EXPECT_TRUE(s.reverseAt(6, 60));
}

TEST(ParameterForm, LongNameFromElsewhereIsShownCutToTheBandAndKept) {
    Scenario s;
    s.session.design.rodName = std::string(100, 'c');
    s.keys({"Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.row(4), framedRow({{3, std::string(75, 'c')}})) << s.dump();
    EXPECT_EQ(s.session.design.rodName, std::string(100, 'c'));
}

// Answers from the name to the ferrule position on a rod that keeps its
// length: the name, the length and the three values before the position.
void keepValuesUpToTheFerrulePosition(Scenario& s) {
    for (int i = 0; i < 5; ++i) s.keys({"Enter"});
}
// The same up to the swell length: the position, the guides and six values.
void keepValuesUpToTheSwell(Scenario& s) {
    keepValuesUpToTheFerrulePosition(s);
    for (int i = 0; i < 8; ++i) s.keys({"Enter"});
}

TEST(ParameterForm, AFerruleOffTheRodIsRefusedAndAskedAgain) {
    Scenario s;
    giveLength(s.session, 200);
    keepValuesUpToTheFerrulePosition(s);
    s.keys({"-5", "Enter", "250", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.console.bells(), 2);
    EXPECT_EQ(s.session.design.ferrulePosition, 0);
    EXPECT_TRUE(s.reverseAt(10, 60)) << s.dump();
    EXPECT_EQ(s.text(10, 68, 13), "            ║");
    EXPECT_EQ(s.console.cursorRow(), 10);
    EXPECT_EQ(s.console.cursorColumn(), 68);

    Scenario t;
    giveLength(t.session, 200);
    keepValuesUpToTheFerrulePosition(t);
    t.keys({"201", "Enter", "200", "Enter"});
    runFormLeftWaiting(t);
    EXPECT_EQ(t.console.bells(), 1);
    EXPECT_EQ(t.session.design.ferrulePosition, 200);
    EXPECT_EQ(t.text(10, 60, 21), " 200                ║") << t.dump();
}

struct ButtZoneCase {
    std::initializer_list<std::string> answers;  // swell, handle, reel seat, each asked again while refused
    int bells;
    int16_t swell, handle, reelSeat;
};

// On a 200 cm rod the swell, the handle and the reel seat fit end to end.
TEST(ParameterForm, ASwellHandleAndReelSeatLongerThanTheRodAreRefused) {
    const ButtZoneCase cases[] = {
        {{"250", "Enter", "-1", "Enter", "100", "Enter", "150", "Enter", "80", "Enter", "30", "Enter", "20", "Enter"},
         4, 100, 80, 20},
        {{"200", "Enter", "0", "Enter", "0", "Enter"}, 0, 200, 0, 0},
        {{"0", "Enter", "200", "Enter", "1", "Enter", "0", "Enter"}, 1, 0, 200, 0},
        {{"10", "Enter", "20", "Enter", "-10", "Enter", "170", "Enter"}, 1, 10, 20, 170},
    };
    for (const ButtZoneCase& c : cases) {
        Scenario s;
        giveLength(s.session, 200);
        keepValuesUpToTheSwell(s);
        s.keys(c.answers);
        runFormLeftWaiting(s);
        const RodDesign& d = s.session.design;
        EXPECT_EQ(s.console.bells(), c.bells) << s.dump();
        EXPECT_EQ(d.swellLength, c.swell);
        EXPECT_EQ(d.handleLength, c.handle);
        EXPECT_EQ(d.reelSeatLength, c.reelSeat);
        EXPECT_TRUE(s.reverseAt(22, 60)) << s.dump();  // on to the swell mode
    }
}

TEST(ParameterForm, ARefusalErasesOnlyTheAnswerAndSaysWhyOnRowTwentyFourUntilTheNextKey) {
    Scenario s;
    giveLength(s.session, 200);
    keepValuesUpToTheSwell(s);
    s.keys({"250", "Enter"});
    runFormLeftWaiting(s);
    EXPECT_EQ(s.console.bells(), 1);
    EXPECT_EQ(s.text(21, 5, 55), "Longueur du SWELL .....: 0          Longueur poignée .:") << s.dump();
    EXPECT_EQ(s.text(24, 1, 80), framedRow({{5, "Le SWELL doit tenir dans la canne (200 cm)."}}));
    EXPECT_EQ(s.console.cursorRow(), 21);
    EXPECT_EQ(s.console.cursorColumn(), 36);

    Scenario t;  // a long refused answer covered the questions and the value after it
    giveLength(t.session, 200);
    keepValuesUpToTheSwell(t);
    t.session.design.swellMode = "maxi";
    t.keys({"0", "Enter", "0", "Enter", "201 cm de porte moulinet bien trop long", "Enter"});
    runFormLeftWaiting(t);
    EXPECT_EQ(t.console.bells(), 1);
    EXPECT_EQ(t.text(22, 1, 80), framedRow({{5, "Long. porte moulinet ..: 0          SWELL mIni/mAxi ..: maxi"}}))
        << t.dump();
    EXPECT_TRUE(t.reverseAt(22, 29));
    EXPECT_EQ(t.text(24, 5, 70), "SWELL, poignée et porte moulinet doivent tenir dans la canne (200 cm).");

    Scenario u;  // the next key clears the reason
    giveLength(u.session, 200);
    keepValuesUpToTheFerrulePosition(u);
    u.keys({"201", "Enter", "7"});
    runFormLeftWaiting(u);
    EXPECT_EQ(u.text(24, 1, 80), framedRow({})) << u.dump();
    EXPECT_EQ(u.text(10, 68, 2), "7 ");
    EXPECT_TRUE(u.reverseAt(10, 68));
}

// A value that a file brought, or that a shorter rod no longer holds, is not
// kept by an empty answer: it is asked again.
TEST(ParameterForm, AKeptValueThatNoLongerFitsIsAskedAgain) {
    Scenario s;
    giveLength(s.session, 200);
    s.session.design.ferrulePosition = 250;
    s.session.design.handleLength = 150;
    s.keys({"Enter", "100", "Enter", "Enter", "Enter", "Enter", "Enter", "60", "Enter"});
    for (int i = 0; i < 8; ++i) s.keys({"Enter"});
    s.keys({"Enter", "50", "Enter"});
    runFormLeftWaiting(s);
    const RodDesign& d = s.session.design;
    EXPECT_EQ(s.console.bells(), 2) << s.dump();
    EXPECT_EQ(d.rodLength, 100);
    EXPECT_EQ(d.ferrulePosition, 60);
    EXPECT_EQ(d.handleLength, 50);
}

}  // namespace
}  // namespace kalmor::test
