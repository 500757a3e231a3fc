#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "tests/support/Scenario.h"
#include "tests/support/TypicalRod.h"

namespace kalmor::test {
namespace {

using Points = std::vector<std::pair<int, int>>;

Points pointsOf(const IntTable& curve) {
    Points points;
    for (int i = 0; i <= curve.upperBound(); ++i)
        if (curve[i] != 0) points.emplace_back(i, curve[i]);
    return points;
}

TEST(GarrisonCurve, PointsPlacedOnTheRodLength) {
    struct Case {
        int16_t length;
        Points points;
    };
    const Case cases[] = {
        {200, {{0, 861}, {14, 861}, {25, 830}, {50, 790}, {75, 746}, {100, 720}, {125, 696}, {150, 674}, {175, 659},
               {200, 646}}},
        {100, {{0, 861}, {14, 861}, {25, 830}, {50, 790}, {75, 746}, {100, 646}}},
        {175, {{0, 861}, {14, 861}, {25, 830}, {50, 790}, {75, 746}, {100, 720}, {125, 696}, {150, 674}, {175, 646}}},
        {176, {{0, 861}, {14, 861}, {25, 830}, {50, 790}, {75, 746}, {100, 720}, {125, 696}, {150, 674}, {175, 659},
               {176, 646}}},
        {75, {{0, 861}, {14, 861}, {25, 830}, {50, 790}, {75, 646}}},
        // Shorter rods: the fixed points at or past the butt are not written.
        {40, {{0, 861}, {14, 861}, {25, 830}, {40, 646}}},
        {14, {{0, 861}, {14, 646}}},
        {1, {{0, 861}, {1, 646}}},
    };
    for (const Case& c : cases) {
        RodDesign design = typicalDesign(c.length);
        recreateTable(design.stressCurve, 250);
        design.stressCurve[240] = 500;
        recreateTable(design.stressPerCm, 250);
        design.stressPerCm[3] = 77;
        placeGarrisonCurve(design);
        EXPECT_EQ(design.stressCurve.upperBound(), c.length);
        EXPECT_EQ(pointsOf(design.stressCurve), c.points) << c.length;
        EXPECT_EQ(design.stressPerCm.upperBound(), c.length);
        EXPECT_TRUE(pointsOf(design.stressPerCm).empty()) << c.length;
    }
}

TEST(GarrisonCurve, StressMenuF5ShowsTheConfirmationOnAClearScreen) {
    Scenario s;
    s.session.design = typicalDesign(200);
    s.keys({"F2", "F5"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.row(13), std::string(19, ' ') + "Courbe Garrison chargée." + std::string(37, ' ')) << s.dump();
    for (const int row : {1, 12, 14, 24}) EXPECT_EQ(s.row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
    EXPECT_EQ(pointsOf(s.session.design.stressCurve).size(), 10u);

    Scenario back;
    back.session.design = typicalDesign(200);
    back.keys({"F2", "F5", " "}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(back.text(5, 20, 27), "MENU COURBE DE CONTRAINTES.") << back.dump();
}

TEST(GarrisonCurve, NoRodLengthIsProgramErrorOneAndChangesNothing) {
    Scenario s;
    s.session.design = typicalDesign(200);
    s.session.design.stressCurve[60] = 700;
    s.session.design.rodLength = 0;
    s.keys({"F2", "F5", " "}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(5, 20, 15), "MENU PRINCIPAL.") << s.dump();
    EXPECT_EQ(s.session.design.stressCurve.upperBound(), 200);
    EXPECT_EQ(pointsOf(s.session.design.stressCurve), (Points{{60, 700}}));

    Scenario report;
    report.session.design.rodLength = 0;
    report.keys({"F2", "F5"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(report.text(11, 5, 24), "Erreur PROGRAMME n° :  1") << report.dump();
    EXPECT_EQ(report.text(13, 5, 41), "La longueur de la canne est égale à zéro.");
}

}  // namespace
}  // namespace kalmor::test
