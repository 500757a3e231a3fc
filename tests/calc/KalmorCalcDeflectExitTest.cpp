// The statuses and French messages of deflect, through the real command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/calc/CalcBinary.h"
#include "tests/calc/CalcRun.h"
#include "tests/calc/DeflectFixtures.h"

namespace kalmor::test {
namespace {

struct ExitCase {
    const char* arguments;
    int status;
    const char* message;  // expected on stderr
};

TEST(KalmorCalcDeflectExit, EachBadInputHasItsStatusAndMessage) {
    const ExitCase cases[] = {
        {"deflect rod.klr", 2, "deflect demande --load, --third, --sdl ou --pr"},
        {"deflect rod.klr --load -5", 2, "--load ne peut pas être négatif : -5"},
        {"deflect rod.klr --load cinquante", 2, "valeur incorrecte pour --load : cinquante"},
        {"deflect rod.klr --load 1e999", 2, "valeur incorrecte pour --load : 1e999"},
        {"deflect rod.klr --load", 2, "valeur manquante après --load"},
        {"deflect rod.klr --load 50 --clamp 229", 2, "--clamp hors de la canne : 229 (la canne mesure 228 cm)"},
        {"deflect rod.klr --load 50 --clamp 0", 2, "--clamp hors de la canne : 0"},
        {"deflect rod.klr --load 50 --modulus 0", 2, "--modulus doit être positif : 0"},
        {"deflect rod.klr --load 50 --modulus-psi -6e6", 2, "--modulus-psi doit être positif"},
        {"deflect rod.klr --load 50 --modulus 1e307", 2, "--modulus : plus raide qu'aucun matériau (au plus 1e9 kg/cm2) : 1e307"},
        {"deflect rod.klr --load 50 --modulus-psi 1e20", 2, "--modulus-psi : plus raide qu'aucun matériau"},
        {"deflect rod.klr --load 50 --scale 3", 2, "--scale vaut 1 ou 2"},
        // The same load twice would give two columns of one name.
        {"deflect rod.klr --load 50 --load 20 --load 50.001", 2, "--load 50 : charge déjà demandée (au centième de gramme)"},
        {"deflect rod.klr --load 50 --png flexion.svg", 2, "extension inconnue pour --png (.png) : flexion.svg"},
        {"deflect rod.klr --load 50 --png flexion", 2, "extension inconnue pour --png (.png) : flexion"},
        {"deflect rod.klr --load 50 --svg flexion.pdf", 2, "extension inconnue pour --svg (.svg) : flexion.pdf"},
        {"deflect rod.klr --load 50 --svg /sys/flexion.svg", 3, "Accès refusé : /sys/flexion.svg\n"},
        {"deflect rod.klr --load 50 --png sans-dossier/flexion.png", 3, "Chemin d'accès introuvable : sans-dossier/flexion.png\n"},
        {"deflect rod.klr --load 50 --png seule.png --svg sans-dossier/flexion.svg", 3, "Chemin d'accès introuvable : sans-dossier/flexion.svg\n"},
        {"deflect sans-courbe.klr --load 50", 1, "La contrainte au scion ne peut pas être nulle : sans-courbe.klr\n"},
        {"deflect rod.klr --load 50 --profile absent.csv", 3, "Fichier non trouvé : absent.csv\n"},
        {"deflect rod.klr --load 50 --profile sans-pointe.csv", 1, "Le diamètre de la canne au scion ne peut pas être nul : rod.klr\n"},
        {"deflect poignee.klr --load 50", 1, "donner l'encastrement avec --clamp"},
        {"deflect rod.klr --load 1e15", 1, "pas de convergence sous une charge de 1e+15 g : la plus grande charge résolue est de"},
        {"deflect rod.klr --load 50 --modulus 0.001", 1,
         "pas de convergence sous une charge de 50 g, ni sous aucune charge plus petite : le poids propre seul"},
        {"deflect rod.klr --third --modulus 0.001", 1, "pas de convergence sous le seul poids propre de la canne"},
        {"deflect rod.klr --profile fine.csv --third", 1, "plus du tiers de la longueur libre : pas de charge du tiers"},
    };
    Scenario s;
    RodDesign design = writeTypicalRod(s);
    RodDesign noCurve = design;
    noCurve.stressCurve.recreate(design.rodLength);
    s.writeFile("sans-courbe.klr", writeDesignText(noCurve));
    s.writeFile("sans-pointe.csv", "cm,mm\n10,2\n228,9\n");
    RodDesign allGrip = design;
    allGrip.handleLength = 200;
    allGrip.reelSeatLength = 28;
    s.writeFile("poignee.klr", writeDesignText(allGrip));
    s.writeFile("fine.csv", "cm,mm\n0,2\n228,2\n");  // sags more than a third under its own weight
    for (const ExitCase& c : cases) {
        const Outcome outcome = runBinary(s, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.arguments << "\n" << outcome.err;
        EXPECT_EQ(outcome.out, "") << c.arguments << ": nothing is written when the command fails";
    }
    EXPECT_FALSE(std::filesystem::exists(s.directory() / "seule.png")) << "no picture when the other one cannot be written";
    EXPECT_EQ(commandOutput("ls -A '" + s.directory().string() + "' | grep -c kalmor"), "0\n") << "nor any part of one";
}

TEST(KalmorCalcDeflectExit, AGoodRunWritesTheReportAndEndsWithZero) {
    Scenario s;
    writeTypicalRod(s);
    s.writeFile("flexion.svg", "ancienne");
    const Outcome outcome = runBinary(s, "deflect rod.klr --load 50 --load 100 --png flexion.png --svg flexion.svg");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_NE(outcome.out.find("\nCharge de 100 g à la pointe\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(s.readFile("flexion.png").substr(1, 3), "PNG");
    EXPECT_EQ(s.readFile("flexion.svg").substr(0, 5), "<?xml");
}

}  // namespace
}  // namespace kalmor::test
