#include <gtest/gtest.h>

#include "platform/Cp850.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

struct SubMenuCase {
    const char* key;
    const char* title;
    std::vector<std::string> entries;
};

TEST(MenuTree, EachMainEntryOpensItsSubMenu) {
    const SubMenuCase cases[] = {
        {"F1", "MENU PARAMETRES DE LA CANNE.",
         {"F1  Saisie des paramètres de la canne.", "F2  Affichage des caractéristiques de la canne."}},
        {"F2", "MENU COURBE DE CONTRAINTES.",
         {"F1  Saisie de la courbe de contraintes.", "F2  Calcul de la courbe de contrainte.",
          "F3  Affichage de la courbe de contraintes.", "F4  Affichage des valeurs de la courbe de contraintes.",
          "F5  Courbe de contraintes du GARRISON."}},
        {"3", "MENU PROFIL.",
         {"F1  Saisie manuelle d'un profil.", "F2  Calcul automatique du profil.",
          "F3  Affichage du profil de la canne.", "F4  Affichage des valeurs du profil."}},
        {"F4", "MENU FICHIER ET IMPRIMER.",
         {"F1  Ouvrir un fichier de canne.", "F2  Enregistrer le fichier canne.", "F3  Supprimer un fichier.",
          "F4  Imprimer la canne.", "F5  Enregistrer les résultats de calcul."}},
    };
    for (const auto& c : cases) {
        Scenario s;
        // The key one past the last entry is refused with the bell, the last one is taken.
        const std::string pastLast = "F" + std::to_string(c.entries.size() + 1);
        s.keys({c.key, pastLast}).expectToStopWaitingForKey().runMenus();
        EXPECT_EQ(s.text(5, 20, static_cast<int>(cp850(c.title).size())), c.title) << s.dump();
        EXPECT_EQ(s.text(7, 20, 31), "[Esc] Retour au menu principal.");
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            EXPECT_EQ(s.text(9 + static_cast<int>(i), 20, static_cast<int>(cp850(c.entries[i]).size())), c.entries[i]);
        EXPECT_EQ(s.console.bells(), 1) << c.key;
    }
}

TEST(MenuTree, EscapeAndZeroInASubMenuReturnToTheMainMenu) {
    for (const char* back : {"Esc", "0"}) {
        Scenario s;
        s.keys({"F2", back}).expectToStopWaitingForKey().runMenus();
        EXPECT_EQ(s.text(5, 20, 15), "MENU PRINCIPAL.") << back;
        EXPECT_EQ(s.text(9, 20, 27), "F1  Paramètres de la canne.");
    }
}

TEST(MenuTree, EscapeOrZeroInTheMainMenuEndsTheProgramOnAClearScreen) {
    for (const char* quit : {"Esc", "0"}) {
        Scenario s;
        s.keys({quit, "F1"}).runMenus();
        EXPECT_EQ(s.console.keysLeft(), 1u) << quit;
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.row(row), std::string(80, ' '));
    }
}

TEST(MenuTree, RefusedKeysBeepAndLeaveTheMenuWaiting) {
    Scenario s;
    s.keys({"F6", "5", "Enter", "Up", "A", " ", "Home", "F1"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.console.bells(), 7);
    EXPECT_EQ(s.text(5, 20, 28), "MENU PARAMETRES DE LA CANNE.");
    EXPECT_FALSE(s.console.cursorVisible());  // hidden while a menu waits
}

TEST(MenuTree, AFinishedTaskDrawsItsOwnSubMenuAgain) {
    Scenario s;
    s.session.design.rodLength = 200;
    s.keys({"F2", "F5", "x"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(5, 20, 27), "MENU COURBE DE CONTRAINTES.") << s.dump();
    EXPECT_EQ(s.session.design.stressCurve[200], 646);
}

TEST(MenuTree, AFailedTaskComesBackToTheMainMenu) {
    Scenario s;
    s.keys({"F2", "F5", "x"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(5, 20, 15), "MENU PRINCIPAL.") << s.dump();
}

TEST(MenuTree, KeysTypedAheadAreTakenInOrder) {
    Scenario s;
    s.session.design.rodLength = 100;
    s.keys({"2", "5", "F1", "Esc", "F3"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(5, 20, 12), "MENU PROFIL.") << s.dump();
}

}  // namespace
}  // namespace kalmor::test
