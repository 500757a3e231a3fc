#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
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

// What a name is on disk: its type, its device numbers, its link's target,
// its bytes; equal before and after a refused write when nothing was touched.
struct Node {
    mode_t type;
    dev_t device;
    std::string linkTarget;
    std::string bytes;
    bool operator==(const Node&) const = default;
};

Node nodeAt(const fs::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return {0, 0, "", ""};
    Node node{info.st_mode & S_IFMT, info.st_rdev, "", ""};
    if (S_ISLNK(info.st_mode)) node.linkTarget = fs::read_symlink(path).string();
    if (S_ISREG(info.st_mode)) {
        std::ifstream in(path, std::ios::binary);
        node.bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    return node;
}

// A socket bound under a name of the directory (the process's cwd may be far,
// so the name is short and relative).
void makeSocket(const fs::path& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const fs::path here = fs::current_path();
    fs::current_path(path.parent_path());
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.filename().c_str());
    const int bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    fs::current_path(here);
    close(fd);
    ASSERT_EQ(bound, 0);
}

// A character device like /dev/null: made where the tests run as root,
// otherwise /dev/null itself is the name.
std::string makeDevice(const fs::path& directory) {
    const fs::path node = directory / "nul.klr";
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return "nul.klr";
    return "/dev/null";
}

// Only a new name or a regular file (reached by a link or not) is written; every
// other node is refused before anything is created, and left as it was.
TEST(DirectoryFileSystem, OnlyANewNameOrARegularFileIsWritten) {
    struct Case {
        const char* what;
        std::function<std::string(const fs::path&)> make;  // the name to write
        int16_t code;                                       // 0: written
        const char* written;                                // the file that then holds the bytes
    };
    const Case cases[] = {
        {"regular file", [](const fs::path& d) { std::ofstream(d / "a.klr") << "old"; return "a.klr"; }, 0, "a.klr"},
        {"new name", [](const fs::path&) { return "neuf.klr"; }, 0, "neuf.klr"},
        {"link to a regular file",
         [](const fs::path& d) {
             std::ofstream(d / "vrai.klr") << "old";
             fs::create_symlink("vrai.klr", d / "lien.klr");
             return "lien.klr";
         },
         0, "vrai.klr"},
        {"device", makeDevice, 75, nullptr},
        {"fifo",
         [](const fs::path& d) {
             mkfifo((d / "p.pdf").c_str(), 0666);
             return "p.pdf";
         },
         75, nullptr},
        {"socket",
         [](const fs::path& d) {
             makeSocket(d / "s.png");
             return "s.png";
         },
         75, nullptr},
        {"directory",
         [](const fs::path& d) {
             fs::create_directory(d / "d.svg");
             return "d.svg";
         },
         75, nullptr},
        {"broken link",
         [](const fs::path& d) {
             fs::create_symlink("absent.klr", d / "casse.klr");
             return "casse.klr";
         },
         75, nullptr},
        {"link to a fifo",
         [](const fs::path& d) {
             mkfifo((d / "p").c_str(), 0666);
             fs::create_symlink("p", d / "lp.pdf");
             return "lp.pdf";
         },
         75, nullptr},
        {"link to a directory",
         [](const fs::path& d) {
             fs::create_directory(d / "d");
             fs::create_symlink("d", d / "ld.png");
             return "ld.png";
         },
         75, nullptr},
        {"link to a device", [](const fs::path& d) { fs::create_symlink("/dev/null", d / "ln.klr"); return "ln.klr"; },
         75, nullptr},
    };
    for (const Case& c : cases) {
        for (const FileSystem::Replacing checked : {FileSystem::Replacing::regularFile, FileSystem::Replacing::nothing}) {
            Scenario s;
            const std::string name = c.make(s.directory());
            const fs::path path = name.front() == '/' ? fs::path(name) : s.directory() / name;
            const Node before = nodeAt(path);
            const std::set<std::string> namesBefore = namesIn(s.directory());
            const bool fresh = before.type == 0;
            const int16_t expected = checked == FileSystem::Replacing::nothing && !fresh ? 58 : c.code;
            EXPECT_EQ(runtimeCodeOf([&] { s.files.checkWritable(name, checked); }), expected) << c.what;
            EXPECT_EQ(runtimeCodeOf([&] {
                          if (checked == FileSystem::Replacing::nothing) {
                              auto writer = s.files.createNew(name);
                              writer->write("new");
                              writer->commit();
                          } else {
                              save(s, name, "new");
                          }
                      }),
                      expected)
                << c.what;
            if (expected != 0) {
                EXPECT_EQ(nodeAt(path), before) << c.what;
                EXPECT_EQ(namesIn(s.directory()), namesBefore) << c.what;
                continue;
            }
            EXPECT_EQ(s.readFile(c.written), "new") << c.what;
            if (before.type == S_IFLNK) {
                EXPECT_EQ(nodeAt(path).linkTarget, before.linkTarget) << c.what;
            }
            EXPECT_EQ(namesIn(s.directory()).size(), namesBefore.size() + (fresh ? 1 : 0)) << c.what;
        }
    }
}

// Root replacing another user's file gives it back to that user, with its mode.
TEST(DirectoryFileSystem, AReplacedFileKeepsItsOwnerAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root gives a file to another user";
    Scenario s;
    s.writeFile("essai.klr", "old");
    const fs::path path = s.directory() / "essai.klr";
    ASSERT_EQ(chown(path.c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(path.c_str(), 02640), 0);
    save(s, "essai.klr", "new");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
    EXPECT_EQ(info.st_mode & 07777, 02640u);
    EXPECT_EQ(s.readFile("essai.klr"), "new");
}

// For the command line, names are the bytes of the file system: characters
// code page 850 lacks, wildcards and hidden names are names like others, and
// none of them is taken for another file by the lookup regardless of case.
TEST(DirectoryFileSystem, NamesAsOnDiskReachAnyFile) {
    Scenario s;
    DirectoryFileSystem files(s.directory().string(), FileNames::asOnDisk);
    s.writeFile("a.klr", "wrong");
    s.writeFile("ESSAI.KLR", "dos");
    for (const std::string name : {"\xE2\x82\xAC.klr", "?.klr", "*", ".cache.png", "x\ty.csv", "\xFF\xFE.klr"}) {
        EXPECT_EQ(runtimeCodeOf([&] { files.read(name); }), 53) << name;
        auto writer = files.create(name);
        writer->write(name);
        writer->commit();
        EXPECT_EQ(files.read(name), name);
        EXPECT_EQ(s.readFile(name), name);
    }
    EXPECT_EQ(files.read("essai.klr"), "dos");
    EXPECT_EQ(s.readFile("a.klr"), "wrong");
}

}  // namespace
}  // namespace kalmor::test
