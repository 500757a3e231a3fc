// Every CSV of kalmor-calc is one RFC 4180 table under one header; the
// second tables of stress and deflect are files of their own, written by the
// rules of every output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/calc/CalcBinary.h"
#include "tests/calc/CalcRun.h"
#include "tests/support/Fixtures.h"

namespace kalmor::test {
namespace {

using Records = std::vector<std::vector<std::string>>;

// The records of a CSV text read strictly as RFC 4180 says (a record a line,
// ended by LF or CR LF; a field quoted when it holds a comma, a quote or a
// line end, its quotes doubled); none when the text breaks a rule.
std::optional<Records> rfc4180Records(const std::string& text) {
    Records records;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) return std::nullopt;  // a quote never closed
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    field += text[i];
                }
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                if (text[i] == '"') return std::nullopt;  // a quote inside an unquoted field
                field += text[i++];
            }
        }
        if (i < text.size() && text[i] == ',') {
            record.push_back(std::move(field));
            field.clear();
            ++i;
            continue;
        }
        if (text.compare(i, 2, "\r\n") == 0) ++i;
        if (i >= text.size() || text[i] != '\n') return std::nullopt;  // a record not ended by a line end
        ++i;
        record.push_back(std::move(field));
        field.clear();
        records.push_back(std::move(record));
        record.clear();
    }
    return records;
}

// The rules of one CSV output: a single table, its names once at the top, no
// comment, no blank line, as many fields in every record as names, names that
// tell the columns apart.
void expectOneTable(const std::string& csv, const std::string& what) {
    SCOPED_TRACE(what);
    const std::optional<Records> records = rfc4180Records(csv);
    ASSERT_TRUE(records) << csv.substr(0, 300);
    ASSERT_GE(records->size(), 2u) << csv;
    const std::vector<std::string>& header = records->front();
    EXPECT_EQ(std::set<std::string>(header.begin(), header.end()).size(), header.size()) << csv.substr(0, 300);
    for (std::size_t r = 0; r < records->size(); ++r) {
        const std::vector<std::string>& record = (*records)[r];
        EXPECT_EQ(record.size(), header.size()) << "record " << r;
        EXPECT_FALSE(record.front().starts_with("#")) << "record " << r;
        if (r > 0) {
            EXPECT_NE(record, header) << "record " << r;
        }
    }
}

class CsvOutputs : public ::testing::Test {
protected:
    void SetUp() override {
        s.writeFile("essai.klr", fixture("ESSAI.KLR"));
        s.writeFile("evidee.klr", fixture("EVIDEE.KLR"));
        s.writeFile("sept4.klr", fixture("SEPT4.KLR"));
        s.writeFile(oddName, fixture("ESSAI.KLR"));
        s.writeFile("mesure.csv", "cm,mm\n0,1.6\n100,7\n210,11.4\n");
    }
    // A name with a comma, quotes and a tab.
    const std::string oddName = "essai, \"copie\"\t2.klr";
    Scenario s;
};

TEST_F(CsvOutputs, EveryCsvIsOneTableUnderOneHeader) {
    const std::vector<std::vector<std::string>> commands = {
        {"taper", "essai.klr"},
        {"taper", "essai.klr", oddName, "evidee.klr", "--units", "in"},
        {"stress", "essai.klr", "--profile", "mesure.csv"},
        {"stress", "essai.klr", oddName, "--profile", "mesure.csv", "--step", "30"},
        {"compare", "essai.klr", "evidee.klr", "sept4.klr"},
        {"compare", "essai.klr", "essai.klr", oddName, "--units", "mm"},
        {"deflect", "sept4.klr", "--load", "50", "--third", "--sdl", "--pr"},
        {"deflect", "essai.klr", "--load", "0", "--no-self-weight", "--clamp", "150"},
        {"measure", "essai.klr", oddName},
        {"summary", "essai.klr", oddName, "sept4.klr"},
        {"convert", "sept4.klr", "--length", "229", "--write", "neuve.klr", "--force"},
    };
    for (std::vector<std::string> arguments : commands) {
        std::string line;
        for (const std::string& a : arguments) line += a + " ";
        arguments.insert(arguments.end(), {"--format", "csv"});
        expectOneTable(runCalc(s, arguments), line);
    }
}

TEST_F(CsvOutputs, TheSecondTablesAreFilesOfOneTableEach) {
    for (const std::string format : {"text", "csv", "json"}) {
        runCalc(s, {"stress", "essai.klr", "--profile", "mesure.csv", "--curve-csv", "courbe.csv", "--format", format});
        expectOneTable(s.readFile("courbe.csv"), "stress --curve-csv, " + format);
        runCalc(s, {"stress", "essai.klr", oddName, "--profile", "mesure.csv", "--curve-csv", "courbes.csv", "--format",
                    format});
        expectOneTable(s.readFile("courbes.csv"), "stress of two designs --curve-csv, " + format);
        runCalc(s, {"deflect", "sept4.klr", "--load", "20", "--third", "--loads-csv", "charges.csv", "--format", format});
        expectOneTable(s.readFile("charges.csv"), "deflect --loads-csv, " + format);
    }
}

TEST_F(CsvOutputs, CompareNamesTheFileOfEachColumnAsTyped) {
    const std::string csv = runCalc(s, {"compare", "essai.klr", oddName, "--format", "csv", "--step", "100"});
    const std::optional<Records> records = rfc4180Records(csv);
    ASSERT_TRUE(records) << csv;
    // The tab is escaped as in every name the program shows; the comma and the
    // quotes are CSV's to quote.
    const std::string odd = "essai, \"copie\"\\x092.klr";
    EXPECT_EQ(records->front(),
              (std::vector<std::string>{"position_cm", "position_in", "diameter_mm_1 (essai.klr)", "diameter_in_1 (essai.klr)",
                                        "diameter_mm_2 (" + odd + ")", "diameter_in_2 (" + odd + ")",
                                        "difference_mm_2 (" + odd + ")", "difference_in_2 (" + odd + ")"}));
    EXPECT_TRUE(csv.starts_with("position_cm,position_in,diameter_mm_1 (essai.klr),diameter_in_1 (essai.klr),"
                                "\"diameter_mm_2 (essai, \"\"copie\"\"\\x092.klr)\","))
        << csv.substr(0, 200);
    // The same file twice: its columns still apart by their numbers.
    const std::optional<Records> twice =
        rfc4180Records(runCalc(s, {"compare", "essai.klr", "essai.klr", "--format", "csv", "--units", "mm"}));
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->front(), (std::vector<std::string>{"position_cm", "diameter_mm_1 (essai.klr)",
                                                        "diameter_mm_2 (essai.klr)", "difference_mm_2 (essai.klr)"}));
}

TEST_F(CsvOutputs, TheCurveTableHoldsThePointsOfTheNewDesign) {
    const std::string stations = runCalc(s, {"stress", "essai.klr", "--profile", "mesure.csv", "--format", "csv"});
    EXPECT_EQ(runCalc(s, {"stress", "essai.klr", "--profile", "mesure.csv", "--format", "csv", "--curve-csv", "courbe.csv",
                          "--write", "mesuree.klr"}),
              stations);
    const RodDesign design = designOf(s.readFile("mesuree.klr"));
    const std::optional<Records> records = rfc4180Records(s.readFile("courbe.csv"));
    ASSERT_TRUE(records);
    EXPECT_EQ(records->front(), (std::vector<std::string>{"position_cm", "stress_kg_cm2", "stress_o"}));
    std::vector<std::vector<std::string>> expected;
    for (int p = 0; p <= design.rodLength; ++p)
        if (design.stressCurve[p] != 0)
            expected.push_back({std::to_string(p), std::to_string(design.stressCurve[p])});
    ASSERT_EQ(records->size(), expected.size() + 1);
    ASSERT_GE(expected.size(), 3u);  // the measured points give a curve of several points
    for (std::size_t r = 1; r < records->size(); ++r) {
        const std::vector<std::string>& record = (*records)[r];
        EXPECT_EQ((std::vector<std::string>{record[0], record[1]}), expected[r - 1]);
        // O: thousands of ounces per square inch, 0.2276 of a kg/cm2.
        EXPECT_NEAR(std::stod(record[2]), std::stod(record[1]) * 0.2276, 0.5 + 1e-6) << record[1];
    }

    // Several designs: each point led by its file, named as the stations name it.
    runCalc(s, {"stress", "essai.klr", oddName, "--profile", "mesure.csv", "--curve-csv", "courbes.csv"});
    const std::optional<Records> both = rfc4180Records(s.readFile("courbes.csv"));
    ASSERT_TRUE(both);
    ASSERT_EQ(both->size(), 2 * expected.size() + 1);
    EXPECT_EQ(both->front(), (std::vector<std::string>{"file", "position_cm", "stress_kg_cm2", "stress_o"}));
    for (std::size_t r = 1; r < both->size(); ++r) {
        const std::size_t point = (r - 1) % expected.size();
        EXPECT_EQ((*both)[r][0], r <= expected.size() ? "essai.klr" : "essai, \"copie\"\\x092.klr");
        EXPECT_EQ((std::vector<std::string>{(*both)[r][1], (*both)[r][2], (*both)[r][3]}),
                  (std::vector<std::string>{(*records)[point + 1][0], (*records)[point + 1][1], (*records)[point + 1][2]}));
    }
}

TEST_F(CsvOutputs, TheLoadsTableGivesEachLoadsFiguresWithTheSettings) {
    const nlohmann::json json = parsedJson(runCalc(s, {"deflect", "sept4.klr", "--load", "20", "--third", "--sdl", "--clamp",
                                                        "150", "--modulus", "400000", "--no-self-weight", "--format", "json",
                                                        "--loads-csv", "charges.csv"}));
    const std::optional<Records> records = rfc4180Records(s.readFile("charges.csv"));
    ASSERT_TRUE(records);
    EXPECT_EQ(records->front(),
              (std::vector<std::string>{"kind", "load_g", "tip_drop_cm", "tip_reach_cm", "tip_angle_deg", "max_stress_kg_cm2",
                                        "max_stress_at_cm", "bend_share_tip", "bend_share_middle", "bend_share_butt",
                                        "modulus_kg_cm2", "clamp_cm", "free_length_cm", "self_weight"}));
    const auto& loads = json["loads"];
    ASSERT_EQ(records->size(), 4u);
    ASSERT_EQ(loads.size(), 3u);
    const std::vector<std::string> kinds{"load", "third", "sdl"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<std::string>& record = (*records)[i + 1];
        const auto& load = loads[i];
        EXPECT_EQ(record[0], kinds[i]);
        const std::vector<double> expected{load["loadG"],          load["tipDropCm"],      load["tipReachCm"],
                                           load["tipAngleDeg"],    load["maxStressKgCm2"], load["maxStressAtCm"],
                                           load["bendShares"][0],  load["bendShares"][1],  load["bendShares"][2],
                                           400000,                 150,                    150};
        // JSON gives each number as the float of the text the table prints.
        for (std::size_t c = 0; c < expected.size(); ++c)
            EXPECT_EQ(std::stof(record[c + 1]), static_cast<float>(expected[c])) << record[0] << " " << c;
        EXPECT_EQ(record[13], "false");
    }
    EXPECT_EQ(std::stof((*records)[1][1]), 20);
    EXPECT_EQ(std::stof((*records)[2][1]), json["thirdLoadG"].get<float>());
    EXPECT_EQ(std::stof((*records)[3][1]), json["sdlLoadG"].get<float>());
    // The shapes on standard output: the table alone, its first line its names,
    // a load looked for named by its kind beside the same load asked for.
    char third[16];
    std::snprintf(third, sizeof third, "%.2f", json["thirdLoadG"].get<double>());
    const std::string shapes = runCalc(s, {"deflect", "sept4.klr", "--load", third, "--third", "--clamp", "150", "--modulus",
                                           "400000", "--no-self-weight", "--format", "csv"});
    const std::string t = third;
    EXPECT_TRUE(shapes.starts_with("position_cm,x_" + t + "g_cm,y_" + t + "g_cm,angle_" + t + "g_deg,x_third_" + t +
                                   "g_cm,y_third_" + t + "g_cm,angle_third_" + t + "g_deg\n"))
        << shapes.substr(0, 200);
}

struct WriteCase {
    const char* arguments;
    int status;
    const char* message;  // on the error stream
    const char* kept;     // a file left as it was, or none
    const char* absent;   // a table not written, or none
};

TEST(KalmorCalcSecondTables, TheirFilesObeyTheRulesOfEveryOutput) {
    Scenario s;
    s.writeFile("essai.klr", fixture("ESSAI.KLR"));
    s.writeFile("p.csv", "cm,mm\n0,1.6\n210,11.4\n");
    s.writeFile("existe.klr", "old");
    std::filesystem::create_directory(s.directory() / "dossier");
    ASSERT_EQ(mkfifo((s.directory() / "tube").c_str(), 0600), 0);
    const WriteCase cases[] = {
        {"stress essai.klr --profile p.csv --curve-csv -", 2,
         "--curve-csv - : la sortie standard reçoit déjà la sortie principale ; nommer un fichier", nullptr, "-"},
        {"deflect essai.klr --load 10 --loads-csv -", 2,
         "--loads-csv - : la sortie standard reçoit déjà la sortie principale ; nommer un fichier", nullptr, "-"},
        {"stress essai.klr --profile p.csv --curve-csv p.csv", 2, "--curve-csv nomme un fichier que la commande lit : p.csv",
         "p.csv", nullptr},
        {"deflect essai.klr --load 10 --loads-csv ./ESSAI.klr", 2,
         "--loads-csv nomme un fichier que la commande lit : ./ESSAI.klr", "essai.klr", nullptr},
        {"deflect essai.klr --load 10 --png f.png --loads-csv f.png", 2, "--loads-csv nomme le même fichier que --png : f.png",
         nullptr, "f.png"},
        {"stress essai.klr --profile p.csv --write n.klr --curve-csv n.klr", 2,
         "--curve-csv nomme le même fichier que --write : n.klr", nullptr, "n.klr"},
        // Checked before anything is read: the missing design is never reached.
        {"stress absent.klr --profile p.csv --curve-csv tube", 3,
         "Erreur BASIC n° : 75\nErreur de chemin d'accès/d'accès au fichier : tube\n", nullptr, nullptr},
        {"deflect absent.klr --load 10 --loads-csv dossier", 3,
         "Erreur BASIC n° : 75\nErreur de chemin d'accès/d'accès au fichier : dossier\n", nullptr, nullptr},
        {"deflect essai.klr --load 10 --loads-csv nulle-part/c.csv", 3, "Chemin d'accès introuvable : nulle-part/c.csv\n", nullptr,
         nullptr},
        // A command that fails writes no table.
        {"deflect essai.klr --load 10 --clamp 500 --loads-csv c.csv", 2, "--clamp hors de la canne : 500", nullptr, "c.csv"},
        {"stress essai.klr --profile p.csv --write existe.klr --curve-csv c.csv", 3,
         "Ce fichier existe déjà : existe.klr (--force pour le remplacer)\n", "existe.klr", "c.csv"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string before = c.kept ? s.readFile(c.kept) : "";
        const Outcome outcome = runBinary(s, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
        if (c.kept) {
            EXPECT_EQ(s.readFile(c.kept), before);
        }
        if (c.absent) {
            EXPECT_FALSE(std::filesystem::exists(s.directory() / c.absent));
        }
        struct stat fifo {};
        ASSERT_EQ(lstat((s.directory() / "tube").c_str(), &fifo), 0);
        EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
        EXPECT_TRUE(std::filesystem::is_directory(s.directory() / "dossier"));
        for (const auto& entry : std::filesystem::directory_iterator(s.directory()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".kalmor-")) << entry.path();
    }
    // A regular file is replaced, the design and its table written together.
    s.writeFile("c.csv", "old");
    const Outcome written = runBinary(s, "stress essai.klr --profile p.csv --write nouvelle.klr --curve-csv c.csv --format csv");
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(s.readFile("c.csv").starts_with("position_cm,stress_kg_cm2,stress_o\n0,"));
    EXPECT_TRUE(s.readFile("nouvelle.klr").starts_with("\"Essai\"\r\n210\r\n"));
    EXPECT_TRUE(written.out.starts_with("position_cm,position_in,diameter_mm,"));
}

}  // namespace
}  // namespace kalmor::test
