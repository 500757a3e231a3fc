/*
 * Runs the calculator's taper, stress and compare commands on two or more rod designs and checks
 * what they print. For taper and stress the expected output is mostly built from runs on one
 * design at a time, so these tests pin how outputs are joined, not the computed values. Compare is
 * checked against the taper output of the same designs and, at a few stations, against literal
 * numbers. The fixture's setup writes the input files before each test, and the small parsing
 * helpers turn printed text into lines, cells, integers or JSON objects that can be matched.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/calc/CalcRun.h"

namespace kalmor::test {
namespace {

class SeveralDesigns : public ::testing::Test {
protected:
    void SetUp() override {
        s.writeFile("essai.klr", fixture("ESSAI.KLR"));
        s.writeFile("evidee.klr", fixture("EVIDEE.KLR"));
        s.writeFile("mesure.csv", "cm,mm\n0,1.6\n100,7\n210,11.4\n");
        // Another 210 cm design for the same measured profile: a lighter impact factor.
        std::string other = fixture("ESSAI.KLR");
        // The count 7 covers the name with both its quotes. If the fixture no longer held this
        // text, find would give npos and replace would throw, so the setup fails instead of
        // leaving an unchanged copy.
        other.replace(other.find("\"Essai\""), 7, "\"Essai 3\"");
        // The long pattern singles out which 4 is meant by the lines after it, but only its first
        // five characters (CR LF, 4, CR LF) are replaced; the 0 and 1.6 that follow stay.
        other.replace(other.find("\r\n4\r\n0\r\n1.6\r\n"), 5, "\r\n3\r\n");
        s.writeFile("essai3.klr", other);
    }
    // Runs in the same scenario as the combined call, so both read the same input files, and a
    // table written by one call can be read back through s.
    std::string alone(std::vector<std::string> arguments) { return runCalc(s, arguments); }
    // GoogleTest builds a new fixture object for each test, so files written by one test's
    // scenario object do not carry over through it.
    Scenario s;
};

// A final newline adds no empty last line: "a\nb\n" gives two lines. Blank lines in between are
// kept, which the line counts below rely on.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The JSON document of one design as the call for it alone prints it, with
// the file named after its format.
nlohmann::json namedObject(const std::string& file, const std::string& json) {
    const nlohmann::json alone = parsedJson(json);
    // Format is set here and skipped in the loop, so a lone document's own format number is never
    // compared. Key order does not matter, since JSON objects compare by content.
    nlohmann::json named{{"format", 2}, {"file", file}};
    for (const auto& [key, value] : alone.items())
        if (key != "format") named[key] = value;
    return named;
}

TEST_F(SeveralDesigns, TaperTextIsOneBlockPerFileUnderItsName) {
    const std::string a = alone({"taper", "essai.klr", "--step", "30"});
    const std::string b = alone({"taper", "evidee.klr", "--step", "30"});
    // The added newline stands only between blocks: none comes before the first heading.
    EXPECT_EQ(runCalc(s, {"taper", "essai.klr", "evidee.klr", "--step", "30"}),
              "==> essai.klr <==\n" + a + "\n==> evidee.klr <==\n" + b);
}

TEST_F(SeveralDesigns, TaperCsvLeadsEveryRowWithTheFile) {
    const auto a = linesOf(alone({"taper", "essai.klr", "--format", "csv"}));
    const auto b = linesOf(alone({"taper", "evidee.klr", "--format", "csv"}));
    std::string expected = "file," + a[0] + "\n";
    // Starting at 1 skips the header of each lone run, because the combined table carries a single
    // header, taken here from the first file.
    for (std::size_t i = 1; i < a.size(); ++i) expected += "essai.klr," + a[i] + "\n";
    for (std::size_t i = 1; i < b.size(); ++i) expected += "evidee.klr," + b[i] + "\n";
    EXPECT_EQ(runCalc(s, {"taper", "essai.klr", "evidee.klr", "--format", "csv"}), expected);
}

TEST_F(SeveralDesigns, TaperJsonIsAnArrayOfTheObjectsOfEachFile) {
    const std::string a = alone({"taper", "essai.klr", "--format", "json", "--units", "in"});
    const std::string b = alone({"taper", "evidee.klr", "--format", "json", "--units", "in"});
    // The first design is named twice on purpose: a repeated file must give a second entry, in
    // argument order, and not be merged with the first.
    const std::string both = runCalc(s, {"taper", "essai.klr", "evidee.klr", "essai.klr", "--format", "json", "--units", "in"});
    EXPECT_EQ(parsedJson(both), nlohmann::json::array({namedObject("essai.klr", a), namedObject("evidee.klr", b),
                                                       namedObject("essai.klr", a)}));
}

TEST_F(SeveralDesigns, AFileNameWithACommaIsQuotedInCsv) {
    s.writeFile("essai, copie.klr", fixture("ESSAI.KLR"));
    const auto lines = linesOf(runCalc(s, {"taper", "essai, copie.klr", "essai.klr", "--format", "csv", "--step", "210"}));
    // One header and two stations, 0 and 210 cm, for each of the two files; row 3 is therefore
    // where the second file starts.
    ASSERT_EQ(lines.size(), 5u);
    // The 21 characters are the 16 of the name, its two quotes and ",0,". The plain name below
    // must stay unquoted.
    EXPECT_EQ(lines[1].substr(0, 21), "\"essai, copie.klr\",0,");
    EXPECT_EQ(lines[3].substr(0, 12), "essai.klr,0,");
}

TEST_F(SeveralDesigns, StressOfOneProfileOnEachDesign) {
    const std::string a = alone({"stress", "essai.klr", "--profile", "mesure.csv", "--step", "50"});
    const std::string b = alone({"stress", "essai3.klr", "--profile", "mesure.csv", "--step", "50"});
    EXPECT_EQ(runCalc(s, {"stress", "essai.klr", "essai3.klr", "--profile", "mesure.csv", "--step", "50"}),
              "==> essai.klr <==\n" + a + "\n==> essai3.klr <==\n" + b);

    // CSV: the stations of every file; the curve points of every file in the
    // table of --curve-csv, each led by its file too.
    const auto stationsA = linesOf(alone({"stress", "essai.klr", "--profile", "mesure.csv", "--format", "csv", "--step", "50"}));
    const auto stationsB = linesOf(alone({"stress", "essai3.klr", "--profile", "mesure.csv", "--format", "csv", "--step", "50"}));
    // Run only for the curve table it writes; the printed text is dropped. The combined call adds
    // a step and CSV format, so the match below also requires that neither changes the curve
    // points.
    alone({"stress", "essai.klr", "--profile", "mesure.csv", "--curve-csv", "a.csv"});
    alone({"stress", "essai3.klr", "--profile", "mesure.csv", "--curve-csv", "b.csv"});
    const auto pointsA = linesOf(s.readFile("a.csv")), pointsB = linesOf(s.readFile("b.csv"));
    std::string expected = "file," + stationsA[0] + "\n";
    for (std::size_t i = 1; i < stationsA.size(); ++i) expected += "essai.klr," + stationsA[i] + "\n";
    for (std::size_t i = 1; i < stationsB.size(); ++i) expected += "essai3.klr," + stationsB[i] + "\n";
    std::string expectedPoints = "file," + pointsA[0] + "\n";
    for (std::size_t i = 1; i < pointsA.size(); ++i) expectedPoints += "essai.klr," + pointsA[i] + "\n";
    for (std::size_t i = 1; i < pointsB.size(); ++i) expectedPoints += "essai3.klr," + pointsB[i] + "\n";
    EXPECT_EQ(runCalc(s, {"stress", "essai.klr", "essai3.klr", "--profile", "mesure.csv", "--format", "csv", "--step", "50",
                          "--curve-csv", "both.csv"}),
              expected);
    EXPECT_EQ(s.readFile("both.csv"), expectedPoints);
    EXPECT_NE(pointsA, pointsB);  // the two designs' curves differ, so the order of the rows shows

    const nlohmann::json json =
        parsedJson(runCalc(s, {"stress", "essai.klr", "essai3.klr", "--profile", "mesure.csv", "--format", "json"}));
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0], namedObject("essai.klr", alone({"stress", "essai.klr", "--profile", "mesure.csv", "--format", "json"})));
    EXPECT_EQ(json[1], namedObject("essai3.klr", alone({"stress", "essai3.klr", "--profile", "mesure.csv", "--format", "json"})));
}

// The cells of a CSV text: rows of fields.
std::vector<std::vector<std::string>> csvCells(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : linesOf(csv)) {
        std::vector<std::string> cells;
        // The added comma keeps an empty last field: "7," would otherwise give one cell instead of
        // two. Quotes are not interpreted, so a quoted name holding a comma would be split.
        std::stringstream fields(line + ",");
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Turns a printed decimal into a whole count of its last digit, so subtraction is exact: "-3.44"
// becomes -344 and "0.0630" becomes 630. Both operands need the same number of decimals, and an
// empty cell makes stoll throw.
long long printedUnits(std::string number) {
    std::erase(number, '.');
    return std::stoll(number);
}

TEST_F(SeveralDesigns, ADesignComparedWithItselfDiffersNowhere) {
    const auto rows = csvCells(runCalc(s, {"compare", "evidee.klr", "evidee.klr", "--format", "csv", "--step", "1"}));
    // The same file fills both places, so only the number in each column head tells the two
    // designs apart.
    ASSERT_EQ(rows[0], (std::vector<std::string>{"position_cm", "position_in", "diameter_mm_1 (evidee.klr)",
                                                 "diameter_in_1 (evidee.klr)", "diameter_mm_2 (evidee.klr)",
                                                 "diameter_in_2 (evidee.klr)", "difference_mm_2 (evidee.klr)",
                                                 "difference_in_2 (evidee.klr)"}));
    // The header plus 214 stations, 0 to 213 cm.
    ASSERT_EQ(rows.size(), 215u);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r][2], rows[r][4]);
        EXPECT_EQ(rows[r][6], "0.00") << r;
        EXPECT_EQ(rows[r][7], "0.0000") << r;
    }
    const auto text = linesOf(runCalc(s, {"compare", "evidee.klr", "evidee.klr", "--units", "mm"}));
    ASSERT_EQ(text.size(), 49u);  // three lines naming the designs, a blank, the heads, 44 stations
    // Columns are ten characters wide, so offset 30 is the fourth, the difference in mm. Taking
    // the rest of the line also proves that no inch column follows it.
    for (std::size_t i = 5; i < text.size(); ++i) EXPECT_EQ(text[i].substr(30), "      0.00") << text[i];
}

TEST_F(SeveralDesigns, TheDifferencesAreTheTwoTaperOutputsSubtracted) {
    const auto a = csvCells(alone({"taper", "essai.klr", "--format", "csv", "--step", "1"}));
    const auto b = csvCells(alone({"taper", "evidee.klr", "--format", "csv", "--step", "1"}));
    const auto rows = csvCells(runCalc(s, {"compare", "essai.klr", "evidee.klr", "--format", "csv", "--step", "1"}));
    ASSERT_EQ(rows.size(), 215u);  // 0..213 cm, the longer rod
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r][0], b[r][0]);
        EXPECT_EQ(rows[r][4], b[r][2]);  // diameter in mm
        EXPECT_EQ(rows[r][5], b[r][3]);  // in inches
        // The header and stations 0 to 210 make 212 rows for the shorter rod, so rows 212 to 214
        // (211 to 213 cm) have no first diameter.
        if (r < a.size()) {
            EXPECT_EQ(rows[r][2], a[r][2]);
            // The difference must agree with the rounded diameters as printed: at 100 cm, 426 -
            // 770 = -344, shown as -3.44. Subtracting unrounded values first could end one unit
            // off in the last digit.
            EXPECT_EQ(printedUnits(rows[r][6]), printedUnits(b[r][2]) - printedUnits(a[r][2])) << rows[r][0];
            EXPECT_EQ(printedUnits(rows[r][7]), printedUnits(b[r][3]) - printedUnits(a[r][3])) << rows[r][0];
        } else {  // past the butt of the shorter rod
            EXPECT_EQ(rows[r][2], "");
            EXPECT_EQ(rows[r][6], "");
        }
    }
}

TEST_F(SeveralDesigns, CompareAsTextAndJson) {
    const auto text = linesOf(runCalc(s, {"compare", "essai.klr", "evidee.klr", "--step", "100"}));
    // Five lines of headings and five stations: the multiples of 100, plus the end of each rod
    // even though neither falls on the step.
    ASSERT_EQ(text.size(), 10u);
    EXPECT_EQ(text[0], "Comparaison de 2 cannes, écarts à la première");
    EXPECT_EQ(text[1], "  d1 : essai.klr, Essai, 210 cm");
    EXPECT_EQ(text[2], "  d2 : evidee.klr, Évidée 7 ft #5, 213 cm");
    EXPECT_EQ(text[4], "    pos cm    pos in     d1 mm     d1 in     d2 mm     d2 in  d2-d1 mm  d2-d1 in");
    EXPECT_EQ(text[5], "         0      0.00      1.60    0.0630      1.60    0.0630      0.00    0.0000");
    EXPECT_EQ(text[6], "       100     39.37      7.70    0.3032      4.26    0.1678     -3.44   -0.1354");
    // A value past a rod's end is a dash in text, an empty cell in CSV and null in JSON.
    EXPECT_EQ(text[9], "       213     83.86         -         -      7.55    0.2972         -         -");

    const nlohmann::json json =
        parsedJson(runCalc(s, {"compare", "essai.klr", "evidee.klr", "--step", "100", "--format", "json"}));
    EXPECT_EQ(json["format"], 2);
    EXPECT_EQ(json["designs"], nlohmann::json::parse(R"([{"file": "essai.klr", "rodName": "Essai", "rodLengthCm": 210},
                                                         {"file": "evidee.klr", "rodName": "Évidée 7 ft #5", "rodLengthCm": 213}])"));
    const auto& stations = json["stations"];
    ASSERT_EQ(stations.size(), 5u);  // 0, 100, 200, 210, 213
    // Each number reads back as the float of the text the table prints.
    EXPECT_EQ(stations[1]["positionCm"], 100);
    // Read as float because the parser holds a double, which need not equal 39.37f until it is
    // narrowed.
    EXPECT_EQ(stations[1]["positionIn"].get<float>(), 39.37f);
    // Each array holds one entry per design in argument order. The first difference is the
    // reference design against itself, hence 0.
    const std::vector<float> diametersMm{7.70f, 4.26f}, differencesMm{0.00f, -3.44f}, diametersIn{0.3032f, 0.1678f},
        differencesIn{0.0f, -0.1354f};
    EXPECT_EQ(stations[1]["diameterMm"].get<std::vector<float>>(), diametersMm);
    EXPECT_EQ(stations[1]["differenceMm"].get<std::vector<float>>(), differencesMm);
    EXPECT_EQ(stations[1]["diameterIn"].get<std::vector<float>>(), diametersIn);
    EXPECT_EQ(stations[1]["differenceIn"].get<std::vector<float>>(), differencesIn);
    EXPECT_EQ(stations[4]["diameterMm"], nlohmann::json::parse("[null, 7.55]"));
    // At 213 cm the 210 cm reference has no diameter, so the second design has nothing to be
    // subtracted from and its difference is null even though its own diameter is known.
    EXPECT_EQ(stations[4]["differenceMm"], nlohmann::json::parse("[null, null]"));
}

}  // namespace
}  // namespace kalmor::test
