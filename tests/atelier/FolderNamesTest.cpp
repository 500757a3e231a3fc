// Only .klr files directly in the folder are read or written, by their names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <map>

#include "tests/atelier/RunningServer.h"

namespace kalmor::test {
namespace {

// The address that opens a name, every byte but letters and digits escaped.
std::string opened(const std::string& name) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string path = "/api/design?name=";
    for (unsigned char c : name) {
        if (std::isalnum(c)) {
            path += static_cast<char>(c);
        } else {
            path += '%';
            path += digits[c >> 4];
            path += digits[c & 15];
        }
    }
    return path;
}

struct NameCase {
    const char* name;
    int status;
};

TEST(AtelierNames, NamesOutsideTheFolderOrNotOfDesignsAreRefused) {
    RunningServer server;
    const auto outside = server.folder().parent_path() / (server.folder().filename().string() + "-outside.klr");
    std::filesystem::copy_file(server.folder() / "ESSAI.KLR", outside);
    std::filesystem::create_symlink(outside, server.folder() / "LIEN.KLR");
    std::filesystem::create_symlink(server.folder() / "ESSAI.KLR", server.folder() / "DEDANS.KLR");
    std::filesystem::create_symlink("/etc/passwd", server.folder() / "PASSWD.KLR");
    ASSERT_EQ(mkfifo((server.folder() / "TUBE.KLR").c_str(), 0600), 0);
    std::filesystem::create_directory(server.folder() / "A");
    std::filesystem::copy_file(server.folder() / "ESSAI.KLR", server.folder() / "A" / "B.KLR");
    server.writeFile(".CACHE.KLR", server.readFile("ESSAI.KLR"));
    server.writeFile("NOTES.TXT", server.readFile("ESSAI.KLR"));

    const NameCase cases[] = {
        {"ESSAI.KLR", 200},   {"essai.klr", 200},     {"DEDANS.KLR", 200},  {"../x.klr", 400},
        {"/etc/passwd", 400}, {"A/B.KLR", 400},       {"A\\B.KLR", 400},    {"..", 400},
        {".CACHE.KLR", 400},  {"NOTES.TXT", 400},     {"*.KLR", 400},       {"", 400},
        {"LIEN.KLR", 403},    {"PASSWD.KLR", 403},    {"TUBE.KLR", 403},    {"ABSENT.KLR", 404},
        {"ESSAI.KLR\n", 400}, {"ESSAI\xe2\x82\xac.KLR", 400},
    };
    for (const NameCase& c : cases) {
        const auto answer = server.get(opened(c.name));
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->status, c.status) << c.name << " " << answer->body;
        if (c.status != 200) {
            EXPECT_EQ(answer->body.find("root:"), std::string::npos);
        }
    }
    EXPECT_EQ(server.json(server.get(opened("essai.klr")))["name"], "ESSAI.KLR");

    // The listing names every .klr of the folder, those that cannot be opened with why.
    const auto list = server.json(server.get("/api/designs"));
    std::map<std::string, nlohmann::json> byName;
    for (const auto& d : list["designs"]) byName[d["name"]] = d;
    EXPECT_EQ(byName.count("B.KLR"), 0u);
    EXPECT_EQ(byName.count(".CACHE.KLR"), 0u);
    EXPECT_EQ(byName.count("NOTES.TXT"), 0u);
    EXPECT_EQ(byName["ESSAI.KLR"]["rodName"], "Essai");
    // ESSAI's line weighs 1199.5 grains over 30 ft, past the table; SEPT4's 119.9 grains, a #4.
    EXPECT_TRUE(byName["ESSAI.KLR"]["lineClass"].is_null());
    EXPECT_EQ(byName["ESSAI.KLR"]["lineClassRange"], "above");
    EXPECT_EQ(byName["ESSAI.KLR"]["lineClassText"], "au-delà de la classe 12");
    EXPECT_EQ(byName["SEPT4.KLR"]["lineClass"], 4);
    EXPECT_EQ(byName["SEPT4.KLR"]["lineClassRange"], "within");
    EXPECT_FALSE(byName["SEPT4.KLR"].contains("lineClassText"));
    EXPECT_EQ(byName["DEDANS.KLR"]["rodLength"], 210);
    EXPECT_NE(byName["LIEN.KLR"]["problem"].get<std::string>().find("hors du dossier"), std::string::npos);
    EXPECT_NE(byName["TUBE.KLR"]["problem"].get<std::string>().find("pas un fichier ordinaire"), std::string::npos);
    std::filesystem::remove(outside);
}

TEST(AtelierNames, ABrokenFileIsListedWithWhy) {
    RunningServer server;
    server.writeFile("COURT.KLR", "\"Court\"\r\n210\r\n");
    server.writeFile("SANSTALON.KLR", "\"X\"\r\n10\r\n900\r\n.085\r\n5\r\n5\r\n1.15\r\n.08\r\n1.6\r\n4\r\n0\r\n1.6\r\n"
                                      "0\r\n0\r\n0\r\n\"mini\"\r\n0,0\r\n0,861\r\n0,0\r\n");
    const auto list = server.json(server.get("/api/designs"));
    std::map<std::string, nlohmann::json> byName;
    for (const auto& d : list["designs"]) byName[d["name"]] = d;
    EXPECT_EQ(byName["COURT.KLR"]["problem"], "Fichier illisible : Entrée hors des limites du fichier.");
    EXPECT_EQ(byName["SANSTALON.KLR"]["calculation"], "La contrainte au talon ne peut pas être nulle.");
    EXPECT_EQ(byName["SANSTALON.KLR"]["rodLength"], 10);
}

TEST(AtelierNames, SavingNeverWritesOutsideTheFolderNorThroughADevice) {
    RunningServer server;
    const nlohmann::json design = server.json(server.get("/api/design?name=ESSAI.KLR"))["design"];
    ASSERT_EQ(mkfifo((server.folder() / "TUBE.KLR").c_str(), 0600), 0);
    const auto outside = server.folder().parent_path() / (server.folder().filename().string() + "-dehors.klr");
    std::filesystem::create_symlink(outside, server.folder() / "DEHORS.KLR");
    for (const char* name : {"../x", "/tmp/x", "A/B", "TUBE", "DEHORS", ".x", "x*"}) {
        const auto answer = server.post("/api/save-as", nlohmann::json{{"name", name}, {"design", design}});
        ASSERT_TRUE(answer) << name;
        EXPECT_GE(answer->status, 400) << name;
        const std::string replaced = std::string(name) + ".KLR";
        const auto replace = server.post("/api/save", nlohmann::json{{"name", replaced}, {"version", "0"}, {"design", design}});
        ASSERT_TRUE(replace);
        EXPECT_GE(replace->status, 400) << replaced;
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_TRUE(std::filesystem::is_fifo(server.folder() / "TUBE.KLR"));
    EXPECT_FALSE(std::filesystem::exists(server.folder().parent_path() / "x.klr"));
}

}  // namespace
}  // namespace kalmor::test
