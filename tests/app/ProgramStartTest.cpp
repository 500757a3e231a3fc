#include <gtest/gtest.h>

#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

TEST(ProgramStart, FirstIntroductionPageShowsNameAndVersion) {
    Scenario s;
    s.expectToStopWaitingForKey().runProgram();
    EXPECT_EQ(s.text(4, 30, 12), "KALMOR V 3.4") << s.dump();
    EXPECT_EQ(s.text(4, 39, 4), "3.40");
    EXPECT_EQ(s.row(3), "║        PROGRAMME DE CALCUL DE PROFIL DE CANNE A PECHE EN BAMBOU FENDU        ║");
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
    EXPECT_EQ(s.graphics.entered, 1);
    EXPECT_FALSE(s.graphics.inGraphics);
}

TEST(ProgramStart, TwoKeysPassTheIntroductionToTheMainMenu) {
    Scenario s;
    s.keys({"a", "F3"}).expectToStopWaitingForKey().runProgram();
    EXPECT_EQ(s.text(5, 20, 15), "MENU PRINCIPAL.") << s.dump();
    EXPECT_EQ(s.text(7, 20, 28), "[Esc]  Quitter le programme.");
    EXPECT_EQ(s.text(12, 20, 19), "F4  Fichier cannes.");
    EXPECT_EQ(s.text(25, 65, 15), " KALMOR V 3.40 ");
    EXPECT_EQ(s.row(1), "╔" + [] { std::string l; for (int i = 0; i < 78; ++i) l += "═"; return l; }() + "╗");
}

TEST(ProgramStart, GarrisonCurveRightAfterStartReportsProgramErrorOne) {
    Scenario s;
    s.keys({"x", "x", "F2", "F5"}).expectToStopWaitingForKey().runProgram();
    EXPECT_EQ(s.text(11, 5, 24), "Erreur PROGRAMME n° :  1") << s.dump();
    EXPECT_EQ(s.text(13, 5, 41), "La longueur de la canne est égale à zéro.");
}

}  // namespace
}  // namespace kalmor::test
