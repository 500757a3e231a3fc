#include <gtest/gtest.h>

#include <string>

#include "tests/calc/CalcBinary.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WorkedExample.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

struct ExitCase {
    const char* arguments;
    int status;
    const char* message;  // expected on stderr (stdout for the help and the version)
};

TEST(KalmorCalcExit, EachOutcomeHasItsStatusAndMessage) {
    const ExitCase cases[] = {
        {"--version", 0, "3.40"},
        {"--help", 0, "kalmor-calc taper FICHIER.klr"},
        {"", 2, "commande manquante"},
        {"taper", 2, "fichier de canne manquant"},
        {"taper exemple.klr --units feet", 2, "unités inconnues : feet"},
        {"taper exemple.klr --step 0", 2, "--step doit être au moins 1"},
        {"stress exemple.klr", 2, "stress demande --profile"},
        {"plot exemple.klr --scale 3 --stress-png a.png", 2, "--scale vaut 1 ou 2"},
        {"taper absent.klr", 3, "Fichier non trouvé."},
        {"taper tronque.klr", 3, "Entrée hors des limites du fichier."},
        {"taper sans-talon.klr", 1, "La contrainte au talon ne peut pas être nulle."},
        {"taper sans-longueur.klr", 1, "La longueur de la canne est égale à zéro."},
        {"stress exemple.klr --profile mauvais.csv", 3, "deux nombres attendus"},
        {"stress exemple.klr --profile sans-pointe.csv", 1, "Le diamètre de la canne au scion ne peut pas être nul."},
        {"plot exemple.klr autre.klr --stress-png a.png", 2, "argument en trop : autre.klr"},
        {"compare exemple.klr", 2, "compare demande au moins deux fichiers de canne"},
        {"stress exemple.klr exemple.klr --profile p.csv --write n.klr", 2, "--write ne prend qu'un fichier de canne"},
        {"report exemple.klr", 2, "report demande -o FICHE.pdf, .svg ou .png"},
        {"report exemple.klr -o fiche.doc", 2, "extension inconnue pour -o (.pdf, .svg ou .png) : fiche.doc"},
        {"report exemple.klr -o fiche", 2, "extension inconnue"},
        {"report exemple.klr -o fiche.pdf --paper a5", 2, "format de papier inconnu : a5"},
        {"report a a a a a a a -o fiche.pdf", 2, "report prend au plus 6 fichiers de canne"},
        {"report exemple.klr -o /sys/fiche.pdf", 3, "Accès refusé."},
        {"report exemple.klr -o sans-dossier/fiche.svg", 3, "Chemin d'accès introuvable."},
        {"report exemple.klr absent.klr -o fiche.png", 3, "Fichier non trouvé."},
        {"compare exemple.klr sans-talon.klr", 1, "La contrainte au talon ne peut pas être nulle."},
    };
    Scenario s;
    s.writeFile("exemple.klr", workedExampleFile);
    s.writeFile("tronque.klr", workedExampleFile.substr(0, 30));
    std::string noButt = workedExampleFile;
    noButt.replace(noButt.find("3,100"), 5, "2,100");
    s.writeFile("sans-talon.klr", noButt);
    std::string noLength = workedExampleFile;
    noLength.replace(noLength.find("\r\n3\r\n"), 5, "\r\n0\r\n");
    noLength = noLength.substr(0, noLength.find("0,0\r\n0,100"));
    s.writeFile("sans-longueur.klr", noLength + "0,0\r\n0,0\r\n");
    s.writeFile("mauvais.csv", "cm,mm\n0,1.6\nvingt,3\n");
    s.writeFile("sans-pointe.csv", "cm,mm\n1,1.6\n3,3\n");
    for (const ExitCase& c : cases) {
        const Outcome outcome = runBinary(s, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.err;
        const std::string& text = c.status == 0 ? outcome.out : outcome.err;
        EXPECT_NE(text.find(c.message), std::string::npos) << c.arguments << "\n" << text;
    }
    // No report was left behind, not even in part.
    EXPECT_NE(std::system(("ls -A '" + s.directory().string() + "' | grep -q 'fiche\\|kalmor'").c_str()), 0);
}

TEST(KalmorCalcExit, ATaperInInchesFromADesignFile) {
    Scenario s;
    s.writeFile("ESSAI.KLR", fixture("ESSAI.KLR"));
    const Outcome outcome = runBinary(s, "taper essai.klr --units in --step 30");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("    pos cm    pos in   diam in  forme in    kg/cm2         O\n"), std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("\n         0      0.00    0.0630    0.0315       861       196\n"), std::string::npos);
    EXPECT_NE(outcome.out.find("\n       210     82.68"), std::string::npos);
}

}  // namespace
}  // namespace kalmor::test
