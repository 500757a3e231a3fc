#include <gtest/gtest.h>

#include "platform/RuntimeError.h"
#include "ui/DirectoryList.h"
#include "ui/ErrorScreen.h"
#include "files/FileNameDialogue.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

TEST(ErrorScreen, ARuntimeErrorShowsItsNumberAndMessage) {
    Scenario s;
    s.expectToStopWaitingForKey().run([](Session& session) { showErrorScreen(session, 0, 53); });
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  53") << s.dump();
    EXPECT_EQ(s.text(13, 5, 20), "Fichier non trouvé. ");
    EXPECT_EQ(s.text(25, 18, 39), " APPUYER SUR UNE TOUCHE POUR CONTINUER ");
    EXPECT_EQ(s.text(25, 65, 15), " KALMOR V 3.40 ");
}

TEST(ErrorScreen, AnUnknownNumberLeavesTheMessageLineBlank) {
    Scenario s;
    s.expectToStopWaitingForKey().run([](Session& session) { showErrorScreen(session, 0, 99); });
    EXPECT_EQ(s.text(11, 5, 21), "Erreur BASIC n° :  99");
    EXPECT_EQ(s.text(13, 2, 78), std::string(78, ' '));
}

TEST(ErrorScreen, AfterTheKeyTheScreenIsClearedAndTheMainMenuDrawn) {
    Scenario s;
    s.keys({"F2", "F5", "x"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(5, 20, 15), "MENU PRINCIPAL.");
    EXPECT_EQ(s.text(13, 2, 78), std::string(78, ' '));
}

TEST(ErrorScreen, AMissingListingDuringASaveIsReportedAndTheSaveGoesOn) {
    Scenario s;
    bool wentOn = false;
    s.keys({"x"}).run([&](Session& session) {
        listingThatResumes(session, [&] { listDirectory(session, "*.klr"); });
        wentOn = true;
    });
    EXPECT_TRUE(wentOn);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.row(row), std::string(80, ' ')) << row;
}

TEST(ErrorScreen, OtherListingFailuresAreNotResumed) {
    Scenario s;
    int code = 0;
    s.run([&](Session& session) {
        try {
            listingThatResumes(session, [] { throw RuntimeError(runtime_error_code::pathNotFound); });
        } catch (const RuntimeError& error) {
            code = error.code();
        }
    });
    EXPECT_EQ(code, runtime_error_code::pathNotFound);
}

TEST(ErrorScreen, AMissingListingOfTheOpeningTaskEndsIt) {
    Scenario s;
    int code = 0;
    s.run([&](Session& session) {
        try {
            listFiles(session, "klr", WhenNoFileListed::endTask);
        } catch (const RuntimeError& error) {
            code = error.code();
        }
    });
    EXPECT_EQ(code, runtime_error_code::fileNotFound);
}

TEST(ErrorScreen, ARuntimeErrorInATaskIsTrappedAndReported) {
    Scenario s;
    s.session.design.rodLength = -1;  // no table can be made for it
    s.keys({"F2", "F5"}).expectToStopWaitingForKey().runMenus();
    EXPECT_EQ(s.text(11, 5, 20), "Erreur BASIC n° :  9") << s.dump();
    EXPECT_EQ(s.text(13, 5, 29), "Indice en dehors des limites.");
}

TEST(DirectoryListing, NamesInCellsOfEighteenColumnsAndTheFreeSpace) {
    Scenario s;
    s.writeFile("ESSAI.KLR", "x");
    s.writeFile("b.klr", "x");
    s.writeFile("notes.txt", "x");
    s.run([](Session& session) {
        session.console.locate(1, 1);
        listDirectory(session, "*.klr");
    });
    EXPECT_EQ(s.row(2).substr(0, 36), "ESSAI   .KLR      b       .klr      ") << s.dump();
    // The free space with all its digits between blanks.
    const std::string freeLine = s.row(3);
    ASSERT_NE(freeLine.find(" octets libres"), std::string::npos) << freeLine;
    EXPECT_EQ(freeLine[0], ' ');
    EXPECT_EQ(freeLine.find_first_not_of("0123456789", 1), freeLine.find(" octets libres"));
}

}  // namespace
}  // namespace kalmor::test
