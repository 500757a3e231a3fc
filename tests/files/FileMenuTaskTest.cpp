#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "platform/Cp850.h"
#include "tests/support/ExampleDesign.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

bool exists(const Scenario& s, const std::string& name) { return std::filesystem::exists(s.directory() / name); }

// --- File menu F3: deletion -------------------------------------------------

Scenario& withDesignFiles(Scenario& s) {
    for (const char* name : {"essai.klr", "ESSAI2.KLR", "autre.klr", "essaiklr", "rapport.txt"}) s.writeFile(name, "x");
    return s;
}

TEST(DeleteDesignFile, AsksForConfirmationOnRowThirteen) {
    Scenario s;
    withDesignFiles(s).keys({"F4", "F3", "essai", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.row(13), "  Confirmez la suppression du fichier essai.klr  [O/N] " + std::string(25, ' ')) << s.dump();
    EXPECT_EQ(s.console.cursorRow(), 13);
    EXPECT_EQ(s.console.cursorColumn(), 56);
}

TEST(DeleteDesignFile, ConfirmedWithOIsDeletedAndReported) {
    for (const char* yes : {"O", "o"}) {
        Scenario s;
        withDesignFiles(s).keys({"F4", "F3", "essai", "Enter", yes, "Enter"}).expectToStopWaitingForKey().runMenus();
        EXPECT_FALSE(exists(s, "essai.klr")) << yes;
        EXPECT_TRUE(exists(s, "ESSAI2.KLR"));
        EXPECT_EQ(s.text(3, 1, 35), "Le fichier essai.klr est supprimé !") << s.dump();
        EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
    }
}

TEST(DeleteDesignFile, AnyOtherAnswerKeepsTheFile) {
    for (const char* answer : {"N", "oui", "OO", "0", ""}) {
        Scenario s;
        withDesignFiles(s).keys({"F4", "F3", "essai", "Enter", answer, "Enter"}).expectToStopWaitingForKey().runMenus();
        EXPECT_TRUE(exists(s, "essai.klr")) << answer;
        EXPECT_EQ(s.text(5, 20, 25), "MENU FICHIER ET IMPRIMER.") << answer << s.dump();
        EXPECT_EQ(s.session.fileName, "");
    }
}

struct DeletionCase {
    const char* typed;
    std::set<std::string> deleted;
};

class Deletion : public ::testing::TestWithParam<DeletionCase> {};

TEST_P(Deletion, FollowsTheExtensionRuleAndTheWildcards) {
    Scenario s;
    withDesignFiles(s).keys({"F4", "F3", GetParam().typed, "Enter", "O", "Enter"}).expectToStopWaitingForKey().runMenus();
    for (const char* name : {"essai.klr", "ESSAI2.KLR", "autre.klr", "essaiklr", "rapport.txt"})
        EXPECT_EQ(exists(s, name), GetParam().deleted.count(name) == 0) << GetParam().typed << " " << name;
}

INSTANTIATE_TEST_SUITE_P(Names, Deletion,
                         ::testing::Values(DeletionCase{"essai.klr", {"essai.klr"}},
                                           DeletionCase{"essaiklr", {"essaiklr"}},
                                           // No exact match for ESSAI2.klr: the name of another case is found.
                                           DeletionCase{"ESSAI2", {"ESSAI2.KLR"}},
                                           // A wildcard takes what the listing shows, names of any case.
                                           DeletionCase{"essai*", {"essai.klr", "ESSAI2.KLR"}},
                                           DeletionCase{"*", {"essai.klr", "ESSAI2.KLR", "autre.klr"}}));

TEST(DeleteDesignFile, WildcardConfirmationShowsThePatternAsTyped) {
    Scenario s;
    withDesignFiles(s).keys({"F4", "F3", "es*", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(13, 3, 47), "Confirmez la suppression du fichier es*.klr  [O") << s.dump();
}

TEST(DeleteDesignFile, OtherExtensionsCannotBeDeleted) {
    Scenario s;
    withDesignFiles(s).keys({"F4", "F3", "rapport.txt", "Enter", "O", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  53") << s.dump();
    EXPECT_TRUE(exists(s, "rapport.txt"));
}

TEST(DeleteDesignFile, CapitalExtensionGetsTheLowerCaseOneAppended) {
    Scenario s;
    withDesignFiles(s).keys({"F4", "F3", "AUTRE.KLR", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(13, 3, 53), "Confirmez la suppression du fichier AUTRE.KLR.klr  [O") << s.dump();
}

TEST(DeleteDesignFile, ReadOnlyFileIsAnAccessError) {
    Scenario s;
    withDesignFiles(s);
    chmod((s.directory() / "autre.klr").c_str(), 0444);
    s.keys({"F4", "F3", "autre", "Enter", "O", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  75") << s.dump();
    EXPECT_EQ(s.text(13, 5, 44), "Erreur de chemin d'accès/d'accès au fichier.");
    EXPECT_TRUE(exists(s, "autre.klr"));
}

TEST(DeleteDesignFile, NoDesignFileEndsBeforeTheNameWithNoFile) {
    Scenario s;
    s.writeFile("rapport.txt", "x");
    s.keys({"F4", "F3"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  53") << s.dump();
    Scenario t;
    t.keys({"F4", "F3", " "}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(t.text(5, 20, 15), "MENU PRINCIPAL.") << t.dump();
}

TEST(DeleteDesignFile, EmptyNameReturnsToTheFileMenu) {
    Scenario s;
    withDesignFiles(s).keys({"F4", "F3", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(5, 20, 25), "MENU FICHIER ET IMPRIMER.") << s.dump();
    EXPECT_TRUE(exists(s, "essai.klr"));
}

// --- File menu F5: results text file ------------------------------------------

TEST(WriteResultsFile, InAnEmptyDirectoryReportsNoFileThenWritesTheFile) {
    Scenario s;
    s.session.design = exampleDesign(240, {}, 0);
    s.keys({"F4", "F5"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  53") << s.dump();

    Scenario t;
    t.session.design = exampleDesign(240, {}, 0);
    t.keys({"F4", "F5", " ", "rapport", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(t.readFile("rapport.txt"), fixture("results-240-no-guide.txt"));
    EXPECT_EQ(t.row(2).substr(0, 18), "rapport .txt      ") << t.dump();
    EXPECT_EQ(t.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
}

struct ResultsName {
    const char* typed;
    const char* written;
};

class ResultsFileName : public ::testing::TestWithParam<ResultsName> {};

TEST_P(ResultsFileName, FollowsTheExtensionRule) {
    Scenario s;
    s.session.design = exampleDesign(245, {}, 0);
    s.writeFile("old.txt", "x");
    s.keys({"F4", "F5", GetParam().typed, "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_TRUE(exists(s, GetParam().written)) << s.dump();
}

INSTANTIATE_TEST_SUITE_P(Names, ResultsFileName,
                         ::testing::Values(ResultsName{"rapport", "rapport.txt"},
                                           ResultsName{"rapport.txt", "rapport.txt"},
                                           ResultsName{"rapporttxt", "rapporttxt"},
                                           ResultsName{"RAPPORT.TXT", "RAPPORT.TXT.txt"}));

TEST(WriteResultsFile, EmptyNameWritesNothingAndDoesNotWait) {
    Scenario s;
    s.session.design = exampleDesign(245, {}, 0);
    s.writeFile("old.txt", "x");
    s.keys({"F4", "F5", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(5, 20, 25), "MENU FICHIER ET IMPRIMER.") << s.dump();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.directory()), {}), 1);
}

TEST(WriteResultsFile, ChecksTheCurveThenTheProfileBeforeTheDialogue) {
    Scenario s;
    s.session.design = exampleDesign(245, {}, 0);
    s.session.design.stressCurve[0] = 0;
    recreateTable(s.session.design.taperProfile, 100);
    s.keys({"F4", "F5"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 24), "Erreur PROGRAMME n° :  7") << s.dump();

    Scenario t;
    t.session.design = exampleDesign(245, {}, 0);
    recreateTable(t.session.design.taperProfile, 100);
    t.keys({"F4", "F5"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(t.text(11, 5, 24), "Erreur PROGRAMME n° :  4") << t.dump();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.directory()), {}), 0);
}

// --- File menu F4: printed sheet ------------------------------------------------

TEST(PrintRodSheet, SendsTheSheetAndComesBackToTheFileMenu) {
    Scenario s;
    s.session.design = exampleDesign(245, {{40, 0.3f}, {110, 0.5f}, {200, 0.75f}}, 0.8f);
    s.keys({"F4", "F4"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.printer.printed, fixture("sheet-three-guides.txt"));
    EXPECT_EQ(s.text(5, 20, 25), "MENU FICHIER ET IMPRIMER.") << s.dump();
}

TEST(PrintRodSheet, ProgramErrorPrintsNothing) {
    Scenario s;
    s.session.design = exampleDesign(245, {}, 0);
    changeRodLength(s.session.design, 250);
    s.keys({"F4", "F4"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 24), "Erreur PROGRAMME n° :  2") << s.dump();
    EXPECT_EQ(s.printer.printed, "");
}

TEST(PrintRodSheet, PrinterFailureIsReportedThenTheMainMenu) {
    Scenario s;
    s.session.design = exampleDesign(245, {}, 0);
    s.printer.failure = 27;
    s.keys({"F4", "F4"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  27") << s.dump();
    EXPECT_EQ(s.text(13, 5, 15), "Attente papier.");
    Scenario t;
    t.session.design = exampleDesign(245, {}, 0);
    t.printer.failure = 25;
    t.keys({"F4", "F4", " "}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(t.text(5, 20, 15), "MENU PRINCIPAL.") << t.dump();
}

}  // namespace
}  // namespace kalmor::test
