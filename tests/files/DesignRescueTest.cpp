#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "core/fileformats/DesignFileFormat.h"
#include "files/DesignFile.h"
#include "files/DesignRescue.h"
#include "platform/RuntimeError.h"
#include "tests/support/ExampleDesign.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

std::set<std::string> namesIn(const Scenario& s) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(s.directory()))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(DesignRescue, AnUnchangedDesignWritesNothing) {
    Scenario s;
    EXPECT_EQ(rescueDesign(s.session), "");  // nothing kept yet: the menus never ran
    noteDesignKept(s.session);
    EXPECT_EQ(rescueDesign(s.session), "");
    s.session.design.rodName = "Essai";
    s.session.design.rodName = "";
    EXPECT_EQ(rescueDesign(s.session), "");  // changed, then changed back
    EXPECT_TRUE(namesIn(s).empty());
}

TEST(DesignRescue, AChangedDesignIsWrittenAsADesignFileThatOpensToTheSameDesign) {
    Scenario s;
    noteDesignKept(s.session);
    s.session.design = exampleDesign(210, {{0, 0.4f}, {12, 0.2f}, {26, 0.25f}}, 0);
    EXPECT_EQ(rescueDesign(s.session), "SECOURS.KLR");
    EXPECT_EQ(s.readFile("SECOURS.KLR"), writeDesignText(s.session.design));
    EXPECT_EQ(s.readFile("SECOURS.KLR"), fixture("ESSAI.KLR"));
    EXPECT_EQ(namesIn(s), (std::set<std::string>{"SECOURS.KLR"}));
}

TEST(DesignRescue, NeverOverAnExistingFileWhateverTheCaseOfItsName) {
    Scenario s;
    s.writeFile("SECOURS.KLR", "first");
    s.writeFile("secours1.klr", "second");
    noteDesignKept(s.session);
    s.session.design.rodName = "Perdue";
    EXPECT_EQ(rescueDesign(s.session), "SECOURS2.KLR");
    EXPECT_EQ(s.readFile("SECOURS.KLR"), "first");
    EXPECT_EQ(s.readFile("secours1.klr"), "second");
    EXPECT_EQ(s.readFile("SECOURS2.KLR").substr(0, 10), "\"Perdue\"\r\n");
}

TEST(DesignRescue, AFailedWriteIsTheFileSystemsErrorAndLeavesNoFile) {
    Scenario s;
    noteDesignKept(s.session);
    s.session.design.rodName = std::string(300, 'N');
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    int16_t code = 0;
    try {
        rescueDesign(s.session);
    } catch (const RuntimeError& error) {
        code = error.code();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(code, 61);
    EXPECT_TRUE(namesIn(s).empty());
}

// The design kept is the one last opened or saved.
TEST(DesignRescue, OpeningAndSavingKeepTheDesign) {
    Scenario s;
    s.writeFile("ESSAI.KLR", fixture("ESSAI.KLR"));
    noteDesignKept(s.session);
    s.keys({"essai", "Enter", " ", " "}).run(openDesignFile);
    EXPECT_EQ(s.session.design.rodLength, 210);
    EXPECT_FALSE(designChangedSinceKept(s.session));
    s.session.design.stressCurve[100] = 700;
    EXPECT_TRUE(designChangedSinceKept(s.session));
    s.keys({"autre", "Enter", " "}).run(saveDesignFile);
    EXPECT_FALSE(designChangedSinceKept(s.session));
    EXPECT_EQ(rescueDesign(s.session), "");
}

}  // namespace
}  // namespace kalmor::test
