#include "app/Program.h"

#include <new>
#include <string>

#include "core/Version.h"
#include "platform/Cp850.h"
#include "platform/RuntimeError.h"
#include "ui/ErrorScreen.h"
#include "ui/Frame.h"
#include "app/Menus.h"
#include "files/DesignRescue.h"
#include "core/errors/ProgramError.h"
#include "ui/Screen.h"

namespace kalmor {
namespace {

struct IntroLine {
    int row;
    const char* text;  // UTF-8
    bool lineEnd = true;
};

const IntroLine introPage1[] = {
    {3, "        PROGRAMME DE CALCUL DE PROFIL DE CANNE A PECHE EN BAMBOU FENDU"},
    {7, "      Ce programme  a été  réalisé à  partir de la  méthode de  calcul  des"},
    {8, "  cannes en bambou fendu établie par GARRISON dans son livre :"},
    {10, "           A Master's Guide to Building a Bamboo Fly Rod"},
    {11, "           Everett Garrison et Hoagy B. Carmichael"},
    {13, "           Martha's Glen Publishing Co., 1977"},
    {15, "      Le principe du calcul consiste à faire le bilan des poids exerçant un"},
    {16, "  effort sur le bambou lors de la jetée de la soie. Avec ces forces connues"},
    {17, "  tous le long de la canne , il va  être possible , grace  à une  courbe de"},
    {18, "  contrainte (choisie ou à déterminer), de calculer le diamètre de la canne"},
    {19, "  à différentes positions de façon à obtenir les déformations souhaitées."},
    {20, "      Les forces a considérer sont :"},
    {21, "           - le poids de la soie"},
    {22, "           - le poids des anneaux et de la virole"},
    {23, "           - le poids du bambou lui-même (y compris le vernis)"},
};

const IntroLine introPage2[] = {
    {4, "      Il est important de noter toutefois quelques  différences par rapport"},
    {5, "  à la méthode originale de GARRISON :"},
    {6, "           - Les calculs ne  sont plus  effectués tous  les 5 ou 10  pouces"},
    {7, "  mais tous les centimètres."},
    {8, "           - Les forces étant connues tous les cm ,le calcul des centres de"},
    {9, "  gravité n'est plus nécessaire . L'erreur comise sera de  5 mm maximun sur"},
    {10, "  la position des efforts."},
    {11, "           - Les calculs des forces , des moments  et des  diamètres  étant"},
    {12, "  effectués simaltanément en partant de la pointe , le résultat  final sera"},
    {13, "  obtenu dès la première itération."},
    {14, "           - Il est possible de tenir compte d'un  évidement de l'intérieur"},
    {15, "  de la canne pour l'alléger", false},
    {18, "             "},
    {19, "  "},
    {23, "                                      KALMOR V ", false},
};

template <std::size_t N>
void writeIntroLines(Session& session, const IntroLine (&lines)[N]) {
    for (const IntroLine& line : lines) writeAt(session.console, line.row, 2, cp850(line.text), line.lineEnd);
}

}  // namespace

void startProgram(Session& session) {
    Console& console = session.console;
    console.clear();
    session.design = RodDesign{};

    GraphicsScreen& graphics = session.platform.graphics;
    graphics.enter();
    graphics.leave();
    console.clear();

    drawFrame(session);
    writeIntroLines(session, introPage1);
    writeAt(console, 4, 2, "                            KALMOR V " + std::string(kalmorVersion), true);
    waitForKey(session);

    drawFrame(session);
    writeIntroLines(session, introPage2);
    waitForKey(session);
}

void runProgram(Session& session) {
    createStartupTables(session.design);
    noteDesignKept(session);
    runMenuLoop(session);
}

void runMenuLoop(Session& session) {
    for (;;) {
        try {
            runMainMenu(session);
            return;
        } catch (const ProgramError& error) {
            showErrorScreen(session, error.code(), 0);
        } catch (const RuntimeError& error) {
            showErrorScreen(session, 0, error.code());
        } catch (const std::bad_alloc&) {
            showErrorScreen(session, 0, runtime_error_code::outOfMemory);
        } catch (const std::exception&) {
            showErrorScreen(session, 0, runtime_error_code::internalError);
        }
    }
}

}  // namespace kalmor
