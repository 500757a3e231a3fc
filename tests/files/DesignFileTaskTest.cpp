#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "files/DesignFile.h"
#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "tests/support/ExampleDesign.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

// The screen holds the text (UTF-8) from (row, column) on.
#define EXPECT_SCREEN(s, row, column, expected) \
    EXPECT_EQ((s).text(row, column, static_cast<int>(cp850(expected).size())), expected) << (s).dump()

// The design of the example file.
RodDesign essai() { return exampleDesign(210, {{0, 0.4f}, {12, 0.2f}, {26, 0.25f}}, 0); }

bool onlyFiles(const Scenario& s, std::initializer_list<std::string> names) {
    std::set<std::string> present, wanted(names);
    for (const auto& entry : std::filesystem::directory_iterator(s.directory()))
        present.insert(entry.path().filename().string());
    return present == wanted;
}

TEST(SaveDesignFile, InAnEmptyDirectoryReportsNoFileThenSaves) {
    Scenario s;
    s.session.design = essai();
    s.keys({"F4", "F2"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  53") << s.dump();
    EXPECT_EQ(s.text(13, 5, 19), "Fichier non trouvé.");

    Scenario t;
    t.session.design = essai();
    t.keys({"F4", "F2", " ", "essai", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(t.readFile("essai.klr"), fixture("ESSAI.KLR"));
    // The dialogue went on after the report on a clear screen: two empty lines and the prompt.
    EXPECT_EQ(t.row(2).substr(0, 18), "essai   .klr      ") << t.dump();
    EXPECT_EQ(t.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
}

TEST(SaveDesignFile, ListsTheFilesAndAsksForTheName) {
    Scenario s;
    s.session.design = essai();
    s.writeFile("OLD.KLR", "x");
    s.writeFile("notes.txt", "x");
    s.keys({"F4", "F2"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.row(2).substr(0, 18), "OLD     .KLR      ") << s.dump();
    EXPECT_NE(s.row(3).find("octets libres"), std::string::npos);
    EXPECT_EQ(s.row(4), std::string(80, ' '));
    EXPECT_EQ(s.row(5), std::string(80, ' '));
    EXPECT_EQ(s.text(6, 1, 18), "Nom du fichier :  ");
    EXPECT_EQ(s.console.cursorColumn(), 18);
    EXPECT_EQ(s.session.fileName, "");
}

TEST(SaveDesignFile, EmptyNameWritesNothing) {
    Scenario s;
    s.session.design = essai();
    s.writeFile("OLD.KLR", "x");
    s.keys({"F4", "F2", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(5, 20, 25), "MENU FICHIER ET IMPRIMER.") << s.dump();
    EXPECT_TRUE(onlyFiles(s, {"OLD.KLR"}));
}

struct NameCase {
    const char* typed;
    const char* saved;
};

class SavedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SavedName, FollowsTheExtensionRule) {
    Scenario s;
    s.session.design = essai();
    s.writeFile("OTHER.KLR", "x");
    s.keys({"F4", "F2", GetParam().typed, "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.session.fileName, GetParam().saved);
    EXPECT_EQ(s.readFile(GetParam().saved), fixture("ESSAI.KLR"));
}

INSTANTIATE_TEST_SUITE_P(Names, SavedName,
                         ::testing::Values(NameCase{"essai", "essai.klr"}, NameCase{"essai.klr", "essai.klr"},
                                           NameCase{"ESSAI.KLR", "ESSAI.KLR.klr"},
                                           NameCase{"essaiklr", "essaiklr"}));

TEST(SaveDesignFile, ReplacesAnOlderFileOfTheSameName) {
    Scenario s;
    s.session.design = essai();
    s.writeFile("essai.klr", "an older design, longer than the new one ........................................"
                             "................................................................................"
                             "................................................................................");
    s.keys({"F4", "F2", "essai", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.readFile("essai.klr"), fixture("ESSAI.KLR"));
    EXPECT_TRUE(onlyFiles(s, {"essai.klr"}));
}

TEST(SaveDesignFile, IncompleteDesignIsRefusedBeforeTheDialogue) {
    Scenario s;
    s.session.design = essai();
    changeRodLength(s.session.design, 200);  // the stress table keeps 0..210
    s.keys({"F4", "F2"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 24), "Erreur PROGRAMME n° :  2") << s.dump();
    EXPECT_EQ(s.text(13, 5, 62), "La courbe de contrainte n'a pas la même longueur que la canne.");
    EXPECT_TRUE(onlyFiles(s, {}));
}

// A disk that fills up while the file is written: the older file stays whole
// and nothing else is left in the directory.
TEST(SaveDesignFile, DiskFullKeepsThePreviousFile) {
    Scenario s;
    s.session.design = essai();
    s.session.design.rodName = std::string(300, 'N');
    const std::string previous = "\"Ancienne\"\r\n";
    s.writeFile("essai.klr", previous);
    s.keys({"F4", "F2", "essai", "Enter"});

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    s.expectToStopWaitingForKey().runMenus();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  61") << s.dump();
    EXPECT_EQ(s.text(13, 5, 14), "Disque saturé.");
    EXPECT_EQ(s.readFile("essai.klr"), previous);
    EXPECT_TRUE(onlyFiles(s, {"essai.klr"}));
}

TEST(SaveDesignFile, MissingDirectoryIsPathNotFound) {
    Scenario s;
    s.session.design = essai();
    s.writeFile("OLD.KLR", "x");
    s.keys({"F4", "F2", "ailleurs/essai", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  76") << s.dump();
    EXPECT_TRUE(onlyFiles(s, {"OLD.KLR"}));
}

TEST(FileWriter, DestroyedWithoutCommitLeavesThePreviousFile) {
    Scenario s;
    s.writeFile("essai.klr", "old");
    {
        auto writer = s.files.create("essai.klr");
        writer->write("new and partial");
    }
    EXPECT_EQ(s.readFile("essai.klr"), "old");
    EXPECT_TRUE(onlyFiles(s, {"essai.klr"}));
}

TEST(OpenDesignFile, InAnEmptyDirectoryReportsNoFileThenTheMainMenu) {
    Scenario s;
    s.keys({"F4", "F1"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  53") << s.dump();
    Scenario t;
    t.keys({"F4", "F1", " "}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(t.text(5, 20, 15), "MENU PRINCIPAL.") << t.dump();
}

TEST(OpenDesignFile, FindsTheUpperCaseFileOfDosAndShowsTheSummary) {
    Scenario s;
    s.writeFile("ESSAI.KLR", fixture("ESSAI.KLR"));
    s.session.design = exampleDesign(300, {{250, 1.0f}}, 0);
    s.keys({"F4", "F1", "essai", "Enter"}).expectToStopWaitingForKey().runMenus();
    const RodDesign& d = s.session.design;
    EXPECT_EQ(d.rodLength, 210);
    EXPECT_EQ(writeDesignText(d), fixture("ESSAI.KLR"));
    EXPECT_EQ(tableUpperBound(d.taperProfile), 300);  // the previous profile stays

    EXPECT_SCREEN(s, 1, 3, " Nom du fichier : essai.klr ");
    EXPECT_SCREEN(s, 3, 3, "Nom de la canne :");
    EXPECT_SCREEN(s, 4, 3, "Essai ");
    EXPECT_SCREEN(s, 6, 3, "Longueur de la canne : 210 cm");
    EXPECT_SCREEN(s, 7, 3, "Longueur de la soie  : 900 cm");
    EXPECT_SCREEN(s, 7, 41, "Poids de la soie      : .085 g/cm");
    EXPECT_SCREEN(s, 8, 3, "Poids de la virole   : 5 g");
    EXPECT_SCREEN(s, 8, 41, "Position de la virole : 105 cm");
    EXPECT_SCREEN(s, 9, 3, "Densité du bambou    : 1.15 g/cm3");
    EXPECT_SCREEN(s, 9, 41, "Autres poids          : .08 g/cm2");
    EXPECT_SCREEN(s, 10, 3, "Diamètre mini        : 1.6 mm   ");
    EXPECT_SCREEN(s, 10, 41, "Facteur d'impact      : 4 ");
    EXPECT_SCREEN(s, 11, 3, "Epaisseur mini       : 0 mm");
    EXPECT_SCREEN(s, 11, 41, "Epaisseur maxi        : 1.6 mm");
    EXPECT_SCREEN(s, 12, 3, "Longueur du SWELL    : 10 cm");
    EXPECT_SCREEN(s, 12, 41, "Long. de la poignée   : 18 cm");
    EXPECT_SCREEN(s, 13, 3, "Long. porte moulinet : 10 cm");
    EXPECT_SCREEN(s, 13, 41, "SWELL mini ou maxi    : mini ");
    EXPECT_SCREEN(s, 15, 3, "Poids (en g) et posi");
    EXPECT_SCREEN(s, 16, 11, " At  S1  Ad ");
    EXPECT_SCREEN(s, 17, 3, "Poids :  .4  .2  .25");
    EXPECT_SCREEN(s, 18, 3, "Pos.  :  0   12  26 ");
    EXPECT_SCREEN(s, 20, 3, "O = Oz/In2  -  K = Kg/Cm2  -  P = Position en cm par rapport au scion.");
    EXPECT_SCREEN(s, 21, 3, "O  196  196  18");
    EXPECT_SCREEN(s, 22, 3, "K  861  861  83");
    EXPECT_SCREEN(s, 23, 3, "P  0    14   25");
    EXPECT_SCREEN(s, 22, 50, " 646 ");
    EXPECT_SCREEN(s, 23, 50, " 210 ");
    EXPECT_SCREEN(s, 25, 18, " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
}

TEST(OpenDesignFile, MoreThanFifteenPointsAreShownAPageAtATime) {
    std::string bytes = "\"Long\"\r\n300\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\"\"\r\n0,0\r\n";
    for (int p = 0; p <= 300; p += 15) bytes += std::to_string(p) + ",700\r\n";  // 21 points
    bytes += "0,0\r\n";
    Scenario s;
    s.writeFile("long.klr", bytes);
    s.keys({"F4", "F1", "long", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(23, 5, 5), " 0   ") << s.dump();
    EXPECT_EQ(s.text(23, 75, 5), " 210 ");
    EXPECT_EQ(s.text(23, 80, 1), "║");
    Scenario t;
    t.writeFile("long.klr", bytes);
    t.keys({"F4", "F1", "long", "Enter", " "}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(t.text(23, 5, 35), " 225  240  255  270  285  300      ") << t.dump();
}

TEST(OpenDesignFile, EmptyNameReadsNothing) {
    Scenario s;
    s.writeFile("ESSAI.KLR", fixture("ESSAI.KLR"));
    s.keys({"F4", "F1", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(5, 20, 25), "MENU FICHIER ET IMPRIMER.") << s.dump();
    EXPECT_EQ(s.session.design.rodLength, 0);
}

TEST(OpenDesignFile, MissingFileIsNotFound) {
    Scenario s;
    s.writeFile("ESSAI.KLR", fixture("ESSAI.KLR"));
    s.keys({"F4", "F1", "autre", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  53") << s.dump();
}

// A name of the listing that is no design file: a pipe with no writer, a
// device, a file far larger than a design. The error screen comes at once.
TEST(OpenDesignFile, APipeADeviceOrAHugeFileIsReportedAtOnce) {
    struct Case {
        const char* name;
        const char* report;
        const char* message;
    };
    for (const Case& c : {Case{"tube", "Erreur BASIC n° :  75", "Erreur de chemin d'accès/d'accès au fichier."},
                          Case{"zero", "Erreur BASIC n° :  75", "Erreur de chemin d'accès/d'accès au fichier."},
                          Case{"creux", "Erreur BASIC n° :  7", "Mémoire insuffisante."}}) {
        Scenario s;
        ASSERT_EQ(mkfifo((s.directory() / "tube.klr").c_str(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", s.directory() / "zero.klr");
        s.writeFile("creux.klr", "");
        std::filesystem::resize_file(s.directory() / "creux.klr", std::uintmax_t{20} << 30);
        s.keys({"F4", "F1", c.name, "Enter"}).expectToStopWaitingForKey().runMenus();
        EXPECT_SCREEN(s, 11, 5, c.report);
        EXPECT_SCREEN(s, 13, 5, c.message);
        EXPECT_EQ(s.session.design.rodLength, 0);
    }
}

// Values the form refuses do not keep a file from opening: the calculations
// leave them out and say so.
TEST(OpenDesignFile, AFerruleOffTheRodAndASwellLongerThanItStillOpen) {
    RodDesign refused = essai();
    refused.ferrulePosition = 250;
    refused.swellLength = 300;
    Scenario s;
    s.writeFile("ESSAI.KLR", writeDesignText(refused));
    s.keys({"F4", "F1", "essai", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.session.design.rodLength, 210) << s.dump();
    EXPECT_EQ(s.session.design.ferrulePosition, 250);
    EXPECT_EQ(s.session.design.swellLength, 300);
    EXPECT_SCREEN(s, 6, 3, "Longueur de la canne : 210 cm");
}

TEST(OpenDesignFile, DamagedFileIsReportedAndKeepsWhatWasRead) {
    Scenario s;
    const std::string whole = fixture("ESSAI.KLR");
    s.writeFile("ESSAI.KLR", whole.substr(0, whole.size() - 5));  // without the last end line
    s.keys({"F4", "F1", "essai", "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  62") << s.dump();
    EXPECT_EQ(s.text(13, 5, 35), "Entrée hors des limites du fichier.");
    EXPECT_EQ(s.session.design.rodName, "Essai");
    EXPECT_EQ(s.session.design.guideLoads[26], 0.25f);
    EXPECT_EQ(s.session.design.stressCurve[210], 646);
}

TEST(OpenDesignFile, LongNamesStayInsideTheFrame) {
    Scenario s;
    std::string bytes = fixture("ESSAI.KLR");
    bytes.replace(1, 5, std::string(90, 'N'));
    const std::string fileName = std::string(70, 'f') + ".klr";
    s.writeFile(fileName, bytes);
    s.keys({"F4", "F1", std::string(70, 'f'), "Enter"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(4, 3, 77), std::string(77, 'N')) << s.dump();
    EXPECT_EQ(s.text(4, 80, 1), "║");
    EXPECT_EQ(s.text(1, 80, 1), "╗");
    EXPECT_EQ(s.text(5, 1, 1), "║");
}

}  // namespace
}  // namespace kalmor::test
