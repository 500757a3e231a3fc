#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>

#include "core/calc/GarrisonCurve.h"
#include "core/calc/StressFromProfile.h"
#include "ui/Frame.h"
#include "ui/CalculationProgress.h"
#include "taper/TaperCalculation.h"
#include "tests/support/Scenario.h"
#include "tests/support/TypicalRod.h"
#include "tests/support/FramedRow.h"

namespace kalmor::test {
namespace {

const std::string fullBar(20, '#');

void expectFinishedScreen(const Scenario& s, const std::string& elapsed) {
    EXPECT_EQ(s.row(12), framedRow({{33, "Calcul terminé  "}})) << s.dump();
    EXPECT_EQ(s.row(14), framedRow({{38, "100 %"}}));
    EXPECT_EQ(s.row(16), framedRow({{27, "0%                      100%"}}));
    EXPECT_EQ(s.row(17), framedRow({{28, " \\                    / "}}));
    EXPECT_EQ(s.row(18), framedRow({{30, fullBar}}));
    EXPECT_EQ(s.row(21), framedRow({{35, elapsed}}));
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
    for (const int row : {2, 11, 13, 15, 19, 20, 22}) EXPECT_EQ(s.row(row), framedRow({})) << row;
}

// A design with nothing left out says nothing of it.
void expectNothingIgnored(const Scenario& s) {
    for (const int row : {23, 24}) EXPECT_EQ(s.row(row), framedRow({})) << row << "\n" << s.dump();
}

TEST(TaperScreen, ProfileMenuF2ShowsTheFinishedProgressScreen) {
    Scenario s;
    s.session.design = typicalDesign(200);
    placeGarrisonCurve(s.session.design);
    s.keys({"F3", "F2"}).expectToStopWaitingForKey().runMenus();
    expectFinishedScreen(s, "   0.00");
    expectNothingIgnored(s);
    EXPECT_EQ(s.session.design.taperProfile.upperBound(), 200);
}

TEST(StressFromProfileScreen, StressMenuF2ShowsTheFinishedProgressScreen) {
    Scenario s;
    s.session.design = typicalDesign(200);
    placeGarrisonCurve(s.session.design);
    s.keys({"F3", "F2", " ", "Esc", "F2", "F2"}).expectToStopWaitingForKey().runMenus();
    expectFinishedScreen(s, "   0.00");
    expectNothingIgnored(s);
    EXPECT_EQ(s.session.design.stressCurve[100], 720);
}

struct IgnoredCase {
    int16_t ferrulePosition, swellLength, handleLength, reelSeatLength;
    std::vector<std::string> notes;  // rows 23 and 24
};

// Values the form refuses may come from a file: both calculations leave them
// out and say so on their finish screen, under the elapsed time.
TEST(CalculationProgress, TheFinishScreenSaysWhatTheCalculationIgnored) {
    const std::string ferrule = "Virole hors de la canne : ignorée.";
    const std::string buttZone = "SWELL, poignée et porte moulinet hors de la canne : ignorés.";
    const IgnoredCase cases[] = {
        {250, 10, 20, 10, {ferrule}},
        {-5, 0, 300, 300, {ferrule}},  // without a swell the handle and the reel seat shape nothing
        {100, 150, 40, 20, {buttZone}},
        {100, -10, 20, 10, {buttZone}},
        {100, 10, -20, 10, {buttZone}},
        {201, 100, 100, 1, {ferrule, buttZone}},
        {200, 100, 80, 20, {}},
    };
    for (const IgnoredCase& c : cases) {
        for (const char* task : {"taper", "stress"}) {
            Scenario s;
            s.session.design = typicalDesign(200);
            placeGarrisonCurve(s.session.design);
            RodDesign& d = s.session.design;
            d.ferrulePosition = c.ferrulePosition;
            d.swellLength = c.swellLength;
            d.handleLength = c.handleLength;
            d.reelSeatLength = c.reelSeatLength;
            if (std::string(task) == "taper")
                s.keys({"F3", "F2"}).expectToStopWaitingForKey().runMenus();
            else
                s.keys({"F3", "F2", " ", "Esc", "F2", "F2"}).expectToStopWaitingForKey().runMenus();
            expectFinishedScreen(s, "   0.00");
            for (std::size_t i = 0; i < 2; ++i)
                EXPECT_EQ(s.row(23 + static_cast<int>(i)),
                          framedRow(i < c.notes.size() ? std::vector<std::pair<int, std::string>>{{3, c.notes[i]}}
                                                       : std::vector<std::pair<int, std::string>>{}))
                    << task << " ferrule " << c.ferrulePosition << " swell " << c.swellLength << "\n" << s.dump();
        }
    }
}

// Seconds since midnight read in turn from a list.
class ScriptedClock : public Clock {
public:
    explicit ScriptedClock(std::vector<double> readings) : readings_(std::move(readings)) {}
    double secondsSinceMidnight() override { return readings_.at(next_++); }

private:
    std::vector<double> readings_;
    std::size_t next_ = 0;
};

std::string elapsedShown(double started, double finished) {
    Scenario s;
    ScriptedClock clock({started, finished});
    Session session(Platform{s.console, clock, s.files, s.printer, s.graphics});
    session.design = typicalDesign(60);
    placeGarrisonCurve(session.design);
    // The finished screen waits for its key; the run stops there.
    s.expectToStopWaitingForKey().run([&session](Session&) { calculateTaper(session); });
    return s.text(21, 35, 7);
}

TEST(CalculationProgress, ElapsedSecondsComeFromThePlatformClock) {
    EXPECT_EQ(elapsedShown(36000, 36012.346), "  12.35");
    EXPECT_EQ(elapsedShown(86399.5, 2.25), "   2.75");  // across midnight
}

TEST(CalculationProgress, BarAndPercentageRoundHalvesToEven) {
    Scenario s;
    s.session.design.rodLength = 8;
    drawFrame(s.session);
    CalculationProgress progress(s.session);
    progress.start();
    EXPECT_EQ(s.row(12), framedRow({{33, "Calcul en cours"}})) << s.dump();
    progress.frame();
    progress.update(0);
    EXPECT_EQ(s.row(14), framedRow({{38, "  0 %"}}));
    EXPECT_EQ(s.row(18), framedRow({}));
    progress.update(1);  // 12.5 %, 2.4 marks
    EXPECT_EQ(s.row(14), framedRow({{38, " 12 %"}}));
    EXPECT_EQ(s.row(18), framedRow({{30, "##"}}));
    progress.update(3);  // 37.5 %, 7.6 marks
    EXPECT_EQ(s.row(14), framedRow({{38, " 38 %"}}));
    EXPECT_EQ(s.row(18), framedRow({{30, "########"}}));
    progress.update(8);
    EXPECT_EQ(s.row(14), framedRow({{38, "100 %"}}));
    EXPECT_EQ(s.row(18), framedRow({{30, fullBar}}));
    EXPECT_EQ(s.row(12), framedRow({{33, "Calcul en cours"}}));
}

struct ErrorCase {
    std::string expectedLabel;
    std::string expectedMessage;
};

// Opens the calculation with the menu keys on a design made by `prepare`: the
// error screen waits for its key, and after it the main menu does.
void expectErrorScreen(const std::function<void(RodDesign&)>& prepare, std::initializer_list<std::string> menuKeys,
                       const ErrorCase& c) {
    Scenario s;
    prepare(s.session.design);
    s.keys(menuKeys).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, static_cast<int>(c.expectedLabel.size()) - 1), c.expectedLabel) << s.dump();
    EXPECT_EQ(s.row(13), framedRow({{5, c.expectedMessage}}));

    Scenario after;
    prepare(after.session.design);
    after.keys(menuKeys).keys({" "}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(after.text(5, 20, 15), "MENU PRINCIPAL.") << after.dump();
    EXPECT_EQ(after.console.bells(), 0);  // the key was the error screen's
}

TEST(TaperScreen, ProgramAndRunTimeErrors) {
    const std::pair<void (*)(RodDesign&), ErrorCase> cases[] = {
        {[](RodDesign& d) { d.rodLength = 0; },
         {"Erreur PROGRAMME n° :  1", "La longueur de la canne est égale à zéro."}},
        {[](RodDesign& d) { d.rodLength = 180; },
         {"Erreur PROGRAMME n° :  2", "La courbe de contrainte n'a pas la même longueur que la canne."}},
        {[](RodDesign& d) { d.stressCurve[0] = 0; },
         {"Erreur PROGRAMME n° :  7", "La contrainte au scion ne peut pas être nulle."}},
        {[](RodDesign& d) { d.stressCurve[200] = 0; },
         {"Erreur PROGRAMME n° :  3", "La contrainte au talon ne peut pas être nulle."}},
        {[](RodDesign& d) { d.stressCurve[200] = -861; },
         {"Erreur BASIC n° :  11", "Division par zéro."}},
        {[](RodDesign& d) { d.stressCurve[200] = -100; },
         {"Erreur BASIC n° :  5", "Appel de fonction interdit."}},
    };
    for (const auto& [spoiling, expected] : cases) {
        const auto prepare = [spoil = spoiling](RodDesign& d) {
            d = typicalDesign(200);
            placeGarrisonCurve(d);
            for (int i = 1; i < 200; ++i) d.stressCurve[i] = 0;
            spoil(d);
        };
        expectErrorScreen(prepare, {"F3", "F2"}, expected);
    }
}

TEST(StressFromProfileScreen, ProgramAndRunTimeErrors) {
    const std::pair<void (*)(RodDesign&), ErrorCase> cases[] = {
        {[](RodDesign& d) { d.rodLength = 0; },
         {"Erreur PROGRAMME n° :  1", "La longueur de la canne est égale à zéro."}},
        {[](RodDesign& d) { d.rodLength = 210; },
         {"Erreur PROGRAMME n° :  4", "La longueur du profil est différente de la longueur de la canne."}},
        {[](RodDesign& d) { d.taperProfile[0] = 0; },
         {"Erreur PROGRAMME n° :  5", "Le diamètre de la canne au scion ne peut pas être nul."}},
        {[](RodDesign& d) { d.taperProfile[200] = 0; },
         {"Erreur PROGRAMME n° :  6", "Le diamètre de la canne au talon ne peut pas être nul."}},
        {[](RodDesign& d) { d.taperProfile[120] = 0; }, {"Erreur BASIC n° :  11", "Division par zéro."}},
        {[](RodDesign& d) { d.taperProfile[120] = 0.001f; }, {"Erreur BASIC n° :  6", "Dépassement de capacité."}},
    };
    for (const auto& [spoiling, expected] : cases) {
        const auto prepare = [spoil = spoiling](RodDesign& d) {
            d = typicalDesign(200);
            recreateTable(d.taperProfile, 200);
            for (int i = 0; i <= 200; ++i) d.taperProfile[i] = 0.16f + i * 0.003f;
            spoil(d);
        };
        expectErrorScreen(prepare, {"F2", "F2"}, expected);
    }
}

}  // namespace
}  // namespace kalmor::test
