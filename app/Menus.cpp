#include "app/Menus.h"

#include <string>
#include <vector>

#include "platform/Cp850.h"
#include "ui/Frame.h"
#include "ui/Screen.h"
#include "files/DesignFile.h"
#include "files/FileDeletion.h"
#include "files/ResultsFile.h"
#include "files/RodSheet.h"
#include "rod/ParameterForm.h"
#include "rod/RodCharacteristics.h"
#include "stress/GarrisonPreset.h"
#include "stress/StressCalculation.h"
#include "stress/StressEntry.h"
#include "stress/StressGraphScreen.h"
#include "stress/StressValues.h"
#include "taper/ProfileEntry.h"
#include "taper/ProfileGraphScreen.h"
#include "taper/ProfileValues.h"
#include "taper/TaperCalculation.h"

namespace kalmor {
namespace {

using Task = void (*)(Session&);

struct MenuEntry {
    const char* text;  // UTF-8
    Task task;         // nullptr for the entries that open a sub-menu
};

struct Menu {
    const char* title;
    const char* escapeLine;
    std::vector<MenuEntry> entries;
};

const Menu parametersMenu{"MENU PARAMETRES DE LA CANNE.",
                          "[Esc] Retour au menu principal.",
                          {{"F1  Saisie des paramètres de la canne.", enterRodParameters},
                           {"F2  Affichage des caractéristiques de la canne.", showRodCharacteristics}}};

const Menu stressMenu{"MENU COURBE DE CONTRAINTES.",
                      "[Esc] Retour au menu principal.",
                      {{"F1  Saisie de la courbe de contraintes.", enterStressCurve},
                       {"F2  Calcul de la courbe de contrainte.", calculateStressFromProfile},
                       {"F3  Affichage de la courbe de contraintes.", drawStressGraph},
                       {"F4  Affichage des valeurs de la courbe de contraintes.", showStressValues},
                       {"F5  Courbe de contraintes du GARRISON.", loadGarrisonCurve}}};

const Menu profileMenu{"MENU PROFIL.",
                       "[Esc] Retour au menu principal.",
                       {{"F1  Saisie manuelle d'un profil.", enterProfile},
                        {"F2  Calcul automatique du profil.", calculateTaper},
                        {"F3  Affichage du profil de la canne.", drawProfileGraph},
                        {"F4  Affichage des valeurs du profil.", showProfileValues}}};

const Menu fileMenu{"MENU FICHIER ET IMPRIMER.",
                    "[Esc] Retour au menu principal.",
                    {{"F1  Ouvrir un fichier de canne.", openDesignFile},
                     {"F2  Enregistrer le fichier canne.", saveDesignFile},
                     {"F3  Supprimer un fichier.", deleteDesignFile},
                     {"F4  Imprimer la canne.", printRodSheet},
                     {"F5  Enregistrer les résultats de calcul.", writeResultsFile}}};

const Menu mainMenu{"MENU PRINCIPAL.",
                    "[Esc]  Quitter le programme.",
                    {{"F1  Paramètres de la canne.", nullptr},
                     {"F2  Courbe de contraintes.", nullptr},
                     {"F3  Profil de la canne.", nullptr},
                     {"F4  Fichier cannes.", nullptr}}};

int16_t showMenu(Session& session, const Menu& menu) {
    drawFrame(session);
    Console& console = session.console;
    writeAt(console, 5, 20, cp850(menu.title), true);
    writeAt(console, 7, 20, cp850(menu.escapeLine), true);
    int row = 9;
    for (const MenuEntry& entry : menu.entries) writeAt(console, row++, 20, cp850(entry.text), true);
    return readMenuChoice(session, static_cast<int16_t>(menu.entries.size()));
}

// A sub-menu: runs its tasks until Esc returns to the main menu.
void runSubMenu(Session& session, const Menu& menu) {
    for (;;) {
        const int16_t choice = showMenu(session, menu);
        if (choice == 0) return;
        menu.entries[choice - 1].task(session);
    }
}

}  // namespace

void runMainMenu(Session& session) {
    const Menu* subMenus[] = {&parametersMenu, &stressMenu, &profileMenu, &fileMenu};
    for (;;) {
        const int16_t choice = showMenu(session, mainMenu);
        if (choice == 0) {
            session.console.clear();
            return;
        }
        runSubMenu(session, *subMenus[choice - 1]);
    }
}

}  // namespace kalmor
