#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "platform/Cp850.h"
#include "platform/DosNameMatch.h"
#include "platform/RuntimeError.h"
#include "platform/real/PendingFile.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
    return names;
}

template <class F>
int16_t runtimeCodeOf(F&& operation) {
    try {
        operation();
    } catch (const RuntimeError& error) {
        return error.code();
    }
    return 0;
}

void save(Scenario& s, const std::string& name, const std::string& bytes) {
    auto writer = s.files.create(name);
    writer->write(bytes);
    writer->commit();
}

struct MatchCase {
    const char* pattern;  // UTF-8
    const char* name;     // UTF-8
    bool exact;
    bool ignoringCase;
};

TEST(DosNameMatch, StarsQuestionMarksCaseAndAccents) {
    for (const MatchCase& c : {
             MatchCase{"*.klr", "essai.klr", true, true}, MatchCase{"*.klr", "ESSAI.KLR", false, true},
             MatchCase{"*.klr", "essaiklr", false, false}, MatchCase{"*.klr", ".klr", false, false},
             MatchCase{".*", ".cache", true, true}, MatchCase{"e*i*.klr", "essai2.klr", true, true},
             MatchCase{"*a*a*", "aa", true, true}, MatchCase{"*a*a*", "a", false, false},
             MatchCase{"ess?i.klr", "essai.klr", true, true}, MatchCase{"ess?i.klr", "esssai.klr", false, false},
             MatchCase{"h?l?ne.klr", "hélène.klr", true, true}, MatchCase{"HÉLÈNE.KLR", "hélène.klr", false, true},
             MatchCase{"ÇA.KLR", "ça.klr", false, true}, MatchCase{"e.klr", "é.klr", false, false},
             MatchCase{"a[1].klr", "a1.klr", false, false}, MatchCase{"*", "", true, true},
             MatchCase{"", "x", false, false}}) {
        EXPECT_EQ(matchesDosPattern(cp850(c.pattern), cp850(c.name), false), c.exact) << c.pattern << " " << c.name;
        EXPECT_EQ(matchesDosPattern(cp850(c.pattern), cp850(c.name), true), c.ignoringCase)
            << c.pattern << " " << c.name;
    }
}

// Only * and ? are wildcards: brackets in a typed name are letters of it.
TEST(DirectoryFileSystem, BracketsInANameAreNoPattern) {
    Scenario s;
    s.writeFile("a1.klr", "one");
    EXPECT_EQ(runtimeCodeOf([&] { s.files.read("a[1].klr"); }), 53);
    EXPECT_EQ(runtimeCodeOf([&] { s.files.deleteMatching("a[1].klr"); }), 53);
    EXPECT_EQ(s.readFile("a1.klr"), "one");

    s.writeFile("a[1].klr", "bracketed");
    EXPECT_EQ(s.files.read("A[1].KLR"), "bracketed");
    s.files.deleteMatching("a[1].klr");
    EXPECT_EQ(namesIn(s.directory()), (std::set<std::string>{"a1.klr"}));
}

TEST(DirectoryFileSystem, ReadOnlyFileIsNotReplacedBySaving) {
    Scenario s;
    s.writeFile("essai.klr", "old");
    chmod((s.directory() / "essai.klr").c_str(), 0444);
    EXPECT_EQ(runtimeCodeOf([&] { save(s, "essai.klr", "new"); }), 75);
    EXPECT_EQ(runtimeCodeOf([&] { save(s, "ESSAI.KLR", "new"); }), 75);
    EXPECT_EQ(s.readFile("essai.klr"), "old");
    EXPECT_EQ(namesIn(s.directory()), (std::set<std::string>{"essai.klr"}));
}

TEST(DirectoryFileSystem, SavingKeepsTheModeOfTheReplacedFile) {
    Scenario s;
    s.writeFile("essai.klr", "old");
    chmod((s.directory() / "essai.klr").c_str(), 0640);
    save(s, "essai.klr", "new");
    EXPECT_EQ(s.readFile("essai.klr"), "new");
    EXPECT_EQ(fs::status(s.directory() / "essai.klr").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(DirectoryFileSystem, SavingThroughALinkReplacesItsTarget) {
    Scenario s;
    fs::create_directory(s.directory() / "cannes");
    s.writeFile("cannes/vraie.klr", "old");
    fs::create_symlink("cannes/vraie.klr", s.directory() / "lien.klr");
    save(s, "lien.klr", "new");
    EXPECT_TRUE(fs::is_symlink(s.directory() / "lien.klr"));
    EXPECT_EQ(s.readFile("cannes/vraie.klr"), "new");
    EXPECT_EQ(namesIn(s.directory() / "cannes"), (std::set<std::string>{"vraie.klr"}));
}

// A failure of the save before its commit leaves nothing of the new file.
TEST(DirectoryFileSystem, RefusedSavesLeaveTheDirectoryAsItWas) {
    struct Case {
        std::string name;
        int16_t code;
    };
    // The name too long for the file system fails only when the written file
    // is renamed to it.
    for (const Case& c : {Case{"*.klr", 64}, Case{"cannes/", 64}, Case{"cannes/.klr", 64}, Case{"dossier", 75},
                          Case{"absent/essai.klr", 76}, Case{"essai.klr/x.klr", 76},
                          Case{std::string(300, 'n') + ".klr", 64}}) {
        Scenario s;
        fs::create_directory(s.directory() / "cannes");
        fs::create_directory(s.directory() / "dossier");
        s.writeFile("essai.klr", "old");
        EXPECT_EQ(runtimeCodeOf([&] { save(s, c.name, "new"); }), c.code) << c.name;
        EXPECT_EQ(namesIn(s.directory()), (std::set<std::string>{"cannes", "dossier", "essai.klr"})) << c.name;
        EXPECT_TRUE(fs::is_empty(s.directory() / "cannes")) << c.name;
        EXPECT_EQ(s.readFile("essai.klr"), "old") << c.name;
    }
}

// One name deletes the one file that opening it reads, never several.
TEST(DirectoryFileSystem, ANameWithoutWildcardDeletesOneFile) {
    Scenario s;
    s.writeFile("ESSAI.KLR", "x");
    s.writeFile("Essai.Klr", "x");
    EXPECT_EQ(runtimeCodeOf([&] { s.files.deleteMatching("essai.klr"); }), 53);
    EXPECT_EQ(namesIn(s.directory()), (std::set<std::string>{"ESSAI.KLR", "Essai.Klr"}));
    s.files.deleteMatching("Essai.Klr");
    EXPECT_EQ(namesIn(s.directory()), (std::set<std::string>{"ESSAI.KLR"}));
    s.files.deleteMatching("essai.klr");
    EXPECT_TRUE(namesIn(s.directory()).empty());
}

TEST(DirectoryFileSystem, AReadOnlyFileRefusesTheWholeWildcardDeletion) {
    Scenario s;
    for (const char* name : {"a.klr", "b.klr", "c.klr"}) s.writeFile(name, "x");
    chmod((s.directory() / "b.klr").c_str(), 0444);
    EXPECT_EQ(runtimeCodeOf([&] { s.files.deleteMatching("*.klr"); }), 75);
    EXPECT_EQ(namesIn(s.directory()), (std::set<std::string>{"a.klr", "b.klr", "c.klr"}));
}

// Names typed in code page 850 are UTF-8 on disk and listed back in code page 850.
TEST(DirectoryFileSystem, AccentedNamesAreUtf8OnDisk) {
    Scenario s;
    save(s, cp850("Hélène.klr"), "design");
    EXPECT_EQ(namesIn(s.directory()), (std::set<std::string>{"Hélène.klr"}));
    EXPECT_EQ(s.files.read(cp850("Hélène.klr")), "design");
    EXPECT_EQ(s.files.read(cp850("HÉLÈNE.KLR")), "design");
    const DirectoryListing listing = s.files.list("*.klr");
    ASSERT_EQ(listing.entries.size(), 1U);
    EXPECT_EQ(listing.entries.front().name, cp850("Hélène.klr"));
    s.files.deleteMatching(cp850("H?l?ne.klr"));
    EXPECT_TRUE(namesIn(s.directory()).empty());
}

TEST(DirectoryFileSystem, NamesInASubDirectoryAreHonoured) {
    Scenario s;
    fs::create_directory(s.directory() / "cannes");
    save(s, "cannes/essai.klr", "design");
    EXPECT_EQ(s.readFile("cannes/essai.klr"), "design");
    EXPECT_EQ(s.files.read("cannes/ESSAI.KLR"), "design");
    EXPECT_EQ(s.files.read((s.directory() / "cannes/essai.klr").string()), "design");
    s.files.deleteMatching("cannes/*.klr");
    EXPECT_TRUE(fs::is_empty(s.directory() / "cannes"));
}

// A directory typed in other capitals is found as DOS found it.
TEST(DirectoryFileSystem, DirectoriesTypedInOtherCapitalsAreFound) {
    Scenario s;
    fs::create_directories(s.directory() / "Cannes" / "pêche");
    save(s, cp850("CANNES/PÊCHE/essai.klr"), "design");
    EXPECT_EQ(s.readFile("Cannes/pêche/essai.klr"), "design");
    EXPECT_EQ(s.files.read(cp850("cannes/Pêche/ESSAI.KLR")), "design");
    EXPECT_EQ(s.files.list(cp850("CANNES/pêche/*.klr")).entries.size(), 1U);
    s.files.deleteMatching(cp850("cannes/PÊCHE/essai.klr"));
    EXPECT_TRUE(fs::is_empty(s.directory() / "Cannes" / "pêche"));
    EXPECT_EQ(runtimeCodeOf([&] { save(s, "PECHE/essai.klr", "design"); }), 76);
}

TEST(DirectoryFileSystem, SameFileUnderOtherCapitalsPathsAndLinks) {
    Scenario s;
    fs::create_directory(s.directory() / "cannes");
    s.writeFile("cannes/essai.klr", "design");
    s.writeFile("cannes/autre.klr", "design");
    fs::create_symlink("cannes/essai.klr", s.directory() / "lien.klr");
    fs::create_hard_link(s.directory() / "cannes/essai.klr", s.directory() / "dur.klr");
    for (const char* other : {"cannes/essai.klr", "CANNES/ESSAI.KLR", "./cannes/../cannes/essai.klr", "lien.klr", "dur.klr"})
        EXPECT_TRUE(s.files.sameFile("cannes/essai.klr", other)) << other;
    EXPECT_TRUE(s.files.sameFile((s.directory() / "cannes/essai.klr").string(), "lien.klr"));
    for (const char* other : {"cannes/autre.klr", "cannes/nouveau.klr", "cannes", ""})
        EXPECT_FALSE(s.files.sameFile("cannes/essai.klr", other)) << other;
    EXPECT_FALSE(s.files.sameFile("absent.klr", "absent.klr"));
}

// Only a regular file is read as a design, and none larger than any design can
// be: a device, a pipe with no writer or a huge sparse file is refused at once,
// before a byte is read.
TEST(DirectoryFileSystem, ReadingTakesOnlyRegularFilesOfAtMostOneMebibyte) {
    Scenario s;
    fs::create_symlink("/dev/zero", s.directory() / "ZERO.klr");
    ASSERT_EQ(mkfifo((s.directory() / "TUBE.klr").c_str(), 0600), 0);
    fs::create_directory(s.directory() / "DOSSIER.klr");
    s.writeFile("CREUX.klr", "");
    fs::resize_file(s.directory() / "CREUX.klr", std::uintmax_t{20} << 30);
    s.writeFile("LIMITE.klr", std::string(largestReadableFile, 'x'));
    s.writeFile("TROP.klr", std::string(largestReadableFile + 1, 'x'));
    struct Case {
        const char* name;
        int16_t code;
    };
    for (const Case& c : {Case{"ZERO.klr", 75}, Case{"TUBE.klr", 75}, Case{"DOSSIER.klr", 75}, Case{"CREUX.klr", 7},
                          Case{"TROP.klr", 7}, Case{"ABSENT.klr", 53}})
        EXPECT_EQ(runtimeCodeOf([&] { s.files.read(c.name); }), c.code) << c.name;
    EXPECT_EQ(s.files.read("LIMITE.klr").size(), largestReadableFile);
}

// A new file never takes the name of another, in any case, nor of a link;
// a name taken between the creation and the commit is not replaced either.
TEST(DirectoryFileSystem, ANewFileNeverReplacesAnother) {
    Scenario s;
    s.writeFile("secours.klr", "old");
    fs::create_symlink("absent.klr", s.directory() / "LIEN.KLR");
    EXPECT_EQ(runtimeCodeOf([&] { s.files.createNew("SECOURS.KLR"); }), 58);
    EXPECT_EQ(runtimeCodeOf([&] { s.files.createNew("lien.klr"); }), 58);

    auto late = s.files.createNew("TARD.KLR");
    late->write("new");
    s.writeFile("TARD.KLR", "first");
    EXPECT_EQ(runtimeCodeOf([&] { late->commit(); }), 58);
    late.reset();
    EXPECT_EQ(s.readFile("TARD.KLR"), "first");

    auto fresh = s.files.createNew("NOUVEAU.KLR");
    fresh->write("new");
    fresh->commit();
    EXPECT_EQ(s.readFile("NOUVEAU.KLR"), "new");
    EXPECT_EQ(s.readFile("secours.klr"), "old");
    EXPECT_EQ(namesIn(s.directory()),
              (std::set<std::string>{"secours.klr", "LIEN.KLR", "TARD.KLR", "NOUVEAU.KLR"}));
}

// What a signal handler removes: the temporary file of the save in progress,
// and nothing once the save is done.
TEST(DirectoryFileSystem, TheSaveInProgressIsKnownToTheSignalHandlers) {
    Scenario s;
    s.writeFile("essai.klr", "old");
    {
        auto writer = s.files.create("essai.klr");
        writer->write("new");
        EXPECT_EQ(namesIn(s.directory()).size(), 2u);
        removePendingFileNow();
        EXPECT_EQ(namesIn(s.directory()), (std::set<std::string>{"essai.klr"}));
    }
    save(s, "essai.klr", "new");
    removePendingFileNow();
    EXPECT_EQ(namesIn(s.directory()), (std::set<std::string>{"essai.klr"}));
    EXPECT_EQ(s.readFile("essai.klr"), "new");
}

}  // namespace
}  // namespace kalmor::test
