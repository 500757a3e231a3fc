#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "core/calc/TaperComputation.h"
#include "core/errors/ProgramError.h"
#include "core/fileformats/DesignFileFormat.h"
#include "tests/calc/CalcBinary.h"
#include "tests/calc/CalcRun.h"
#include "tests/calc/DeflectFixtures.h"
#include "bench/BenchError.h"

namespace kalmor::test {
namespace {

// The stations of a taper CSV: the words of each row after the header.
std::vector<std::vector<std::string>> csvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

std::string pdfText(const Scenario& s, const std::string& name) {
    return commandOutput("pdftotext -layout '" + (s.directory() / name).string() + "' -");
}

RodDesign computed(const std::string& fileText) {
    RodDesign design;
    createStartupTables(design);
    readDesign(fileText, design);
    ProgressListener quiet;
    computeTaper(design, quiet);
    return design;
}

std::string printed(const char* format, long double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// b - a of two printed numbers with the same decimals, as a table shows it ("+0.12", "-0.05", "0.00").
std::string printedDifference(const std::string& a, const std::string& b) {
    const auto units = [](std::string text) {
        std::erase(text, '.');
        return std::stoll(text);
    };
    const std::size_t decimals = a.size() - a.find('.') - 1;
    const long long difference = units(b) - units(a);
    std::string digits = std::to_string(std::llabs(difference));
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
    return (difference < 0 ? "-" : difference > 0 ? "+" : "") + digits;
}

class Report : public ::testing::Test {
protected:
    void SetUp() override {
        s.writeFile("essai.klr", fixture("ESSAI.KLR"));
        s.writeFile("evidee.klr", fixture("EVIDEE.KLR"));
    }
    Scenario s;
};

TEST_F(Report, PdfTextHoldsTheTaperStationsEvery5CmAsTaperPrintsThem) {
    runCalc(s, {"report", "essai.klr", "-o", "fiche.pdf"});
    const auto lines = wordsByLine(pdfText(s, "fiche.pdf"));
    const auto stations = csvRows(runCalc(s, {"taper", "essai.klr", "--format", "csv", "--units", "mm"}));
    ASSERT_EQ(stations.size(), 43u);
    for (const auto& row : stations)  // position_cm, diameter_mm, form_mm
        EXPECT_TRUE(hasWordsInARow(lines, {row[0], row[1], row[2]})) << row[0] << " " << row[1] << " " << row[2];
}

TEST_F(Report, PdfTextHoldsTheStationsEvery5InchesFromTheTapersOwnProfile) {
    runCalc(s, {"report", "essai.klr", "-o", "fiche.pdf"});
    const auto lines = wordsByLine(pdfText(s, "fiche.pdf"));
    const RodDesign design = computed(fixture("ESSAI.KLR"));
    int stations = 0;
    for (int inches = 0; inches * 2.54L <= 210; inches += 5, ++stations) {
        const long double cm = inches * 2.54L;
        const long index = static_cast<long>(std::floor(cm));
        const long double low = design.taperProfile[index];
        const long double d = cm == index ? low : low + (design.taperProfile[index + 1] - low) * (cm - index);
        EXPECT_TRUE(hasWordsInARow(lines, {std::to_string(inches), printed("%.3Lf", d / 2.54L), printed("%.3Lf", d / 5.08L)}))
            << inches << " in";
    }
    EXPECT_EQ(stations, 17);
    const long double butt = design.taperProfile[210];
    EXPECT_TRUE(hasWordsInARow(lines, {"82.68", printed("%.3Lf", butt / 2.54L), printed("%.3Lf", butt / 5.08L)}));
}

TEST_F(Report, PdfTextHoldsTheNameTheLineClassTheParametersAndTheAxisNumbers) {
    runCalc(s, {"report", "essai.klr", "-o", "fiche.pdf"});
    const std::string text = pdfText(s, "fiche.pdf");
    const auto lines = wordsByLine(text);
    EXPECT_EQ(lines.front().front(), "Essai") << text.substr(0, 300);
    // 0.085 g/cm over 30 ft: 77.7 g, 1199 grains, above the heaviest class.
    EXPECT_TRUE(hasWordsInARow(lines, {"1199", "grains,", "au-delà", "de", "la", "classe", "12"})) << text;
    EXPECT_TRUE(hasWordsInARow(lines, {"210", "cm", "(6", "ft", "10.7", "in)"}));
    EXPECT_TRUE(hasWordsInARow(lines, {"5", "g", "à", "105", "cm"}));
    // The position axes of both plots, in centimetres below and inches above.
    EXPECT_EQ(linesWithWordsInARow(lines, {"0", "50", "100", "150", "200"}), 2);
    EXPECT_EQ(linesWithWordsInARow(lines, {"0", "10", "20", "30", "40", "50", "60", "70", "80"}), 2);
    for (const char* title : {"diamètre sur plats (mm)", "(millièmes de pouce)", "contrainte (kg/cm²)", "(milliers d'oz/in²)"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    // Diameter ticks in mm (0 5 10 15) and thousandths (0 200 400), stress in kg/cm2 and in O.
    for (const char* number : {"15", "400", "900", "600", "200"}) EXPECT_TRUE(hasWordsInARow(lines, {number})) << number;
    // The bent rod's axes: distance and drop in cm, and in inches.
    for (const char* title : {"distance depuis l'encastrement (cm)", "chute (cm)"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_TRUE(hasWordsInARow(lines, {"0", "10", "20", "30", "40", "50", "60", "70"})) << "the inches above the bent rod";
}

TEST_F(Report, TwoDesignsHaveTwoLegendEntriesAndADifferenceColumn) {
    runCalc(s, {"report", "essai.klr", "evidee.klr", "-o", "deux.pdf"});
    const auto lines = wordsByLine(pdfText(s, "deux.pdf"));
    EXPECT_TRUE(hasWordsInARow(lines, {"1", "Essai", "(essai.klr)"}));
    EXPECT_TRUE(hasWordsInARow(lines, {"2", "Évidée", "7", "ft", "#5", "(evidee.klr)"}));
    EXPECT_TRUE(hasWordsInARow(lines, {"140", "grains,", "classe", "AFTM", "#5"}));
    const auto a = csvRows(runCalc(s, {"taper", "essai.klr", "--format", "csv", "--units", "mm"}));
    const auto b = csvRows(runCalc(s, {"taper", "evidee.klr", "--format", "csv", "--units", "mm"}));
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i][0], b[i][0]);
        EXPECT_TRUE(hasWordsInARow(lines, {a[i][0], a[i][1], b[i][1], printedDifference(a[i][1], b[i][1])})) << a[i][0];
    }
    // The longer rod's butt, where the shorter one has ended.
    EXPECT_TRUE(hasWordsInARow(lines, {"213", "–", b.back()[1], "–"}));
}

// The rows of a picture holding pixels of a strong blue (the first design's
// curves), grouped into bands: rows less than 3 apart belong to one band.
struct Band {
    int top, bottom;
};

std::vector<Band> blueBands(const std::string& ppm) {
    int width = 0, height = 0, maximum = 0, consumed = 0;
    EXPECT_EQ(std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &width, &height, &maximum, &consumed), 3);
    const auto* pixels = reinterpret_cast<const unsigned char*>(ppm.data() + consumed + 1);
    EXPECT_EQ(ppm.size(), static_cast<std::size_t>(consumed + 1 + width * height * 3));
    std::vector<Band> bands;
    for (int y = 0; y < height; ++y) {
        bool blue = false;
        for (int x = 0; x < width && !blue; ++x) {
            const unsigned char* p = pixels + 3 * (y * width + x);
            blue = p[2] > 100 && p[2] - p[0] > 60 && p[2] - p[1] > 40;
        }
        if (!blue) continue;
        if (bands.empty() || y - bands.back().bottom > 3) bands.push_back({y, y});
        else bands.back().bottom = y;
    }
    return bands;
}

TEST_F(Report, RenderedPageIsNotBlankWhereEachPlotIs) {
    runCalc(s, {"report", "essai.klr", "-o", "fiche.pdf"});
    const std::string ppm = commandOutput("pdftoppm -r 72 -singlefile '" + (s.directory() / "fiche.pdf").string() + "'");
    int height = 0;
    ASSERT_EQ(std::sscanf(ppm.c_str(), "P6 %*d %d", &height), 1);
    EXPECT_EQ(height, 842);  // A4 at 72 dots per inch
    std::vector<Band> plots;
    for (const Band& band : blueBands(ppm))
        if (band.bottom - band.top > height / 20) plots.push_back(band);
    ASSERT_EQ(plots.size(), 3u);  // the profile curve, the stress curve below it, then the bent rod
    EXPECT_LT(plots[0].bottom, plots[1].top);
    EXPECT_LT(plots[1].bottom, plots[2].top);
    EXPECT_GT(plots[0].bottom - plots[0].top, plots[1].bottom - plots[1].top);
}

struct Stroke {
    std::string width, colour;
    double top, bottom, left, right;
};

std::vector<Stroke> svgStrokes(const Scenario& s, const std::string& name) {
    const std::string out = commandOutput("python3 '" KALMOR_TEST_SUPPORT "/svg_strokes.py' '" + (s.directory() / name).string() +
                                          "' && echo parsed");
    EXPECT_NE(out.find("parsed"), std::string::npos) << out.substr(0, 300);
    std::vector<Stroke> strokes;
    std::stringstream lines(out);
    for (Stroke stroke; lines >> stroke.width >> stroke.colour >> stroke.top >> stroke.bottom >> stroke.left >> stroke.right;)
        strokes.push_back(stroke);
    return strokes;
}

TEST_F(Report, SvgHasOneCurvePathPerDesignPerPlotAndOneLegendSamplePerDesign) {
    for (const std::vector<std::string>& designs : {std::vector<std::string>{"essai.klr"},
                                                     std::vector<std::string>{"essai.klr", "evidee.klr"}}) {
        std::vector<std::string> arguments{"report"};
        arguments.insert(arguments.end(), designs.begin(), designs.end());
        arguments.insert(arguments.end(), {"-o", "fiche.svg"});
        runCalc(s, arguments);
        std::map<std::string, std::vector<Stroke>> curves;  // by colour
        std::set<std::string> legend;
        int legendSamples = 0;
        for (const Stroke& stroke : svgStrokes(s, "fiche.svg")) {
            if (stroke.width == "0.45") curves[stroke.colour].push_back(stroke);
            if (stroke.width == "0.55") {
                legend.insert(stroke.colour);
                ++legendSamples;
            }
        }
        ASSERT_EQ(curves.size(), designs.size());
        EXPECT_EQ(legendSamples, static_cast<int>(designs.size()));
        for (const auto& [colour, paths] : curves) {
            EXPECT_EQ(legend.count(colour), 1u) << colour;
            ASSERT_EQ(paths.size(), 3u) << colour;  // the profile, the stress plot below it, the bent rod
            EXPECT_LT(paths[0].bottom, paths[1].top) << colour;
            EXPECT_LT(paths[1].bottom, paths[2].top) << colour;
        }
    }
}

// What deflect --third prints of a design: the free length, the third load,
// the tip angle and the bend by thirds, as the report's key shows them.
std::vector<std::string> thirdLoadWords(Scenario& s, const std::string& design, const std::string& number) {
    const std::string text = runCalc(s, {"deflect", design, "--third"});
    char clamp[16] = "", load[16] = "", angle[16] = "";
    int tip = 0, middle = 0, butt = 0;
    EXPECT_EQ(std::sscanf(text.c_str() + text.find("Encastrement"), "Encastrement à %15s cm", clamp), 1) << text;
    EXPECT_EQ(std::sscanf(text.c_str() + text.find("Charge du tiers"), "Charge du tiers : %15s g", load), 1) << text;
    const std::size_t third = text.find("Charge du tiers");
    EXPECT_EQ(std::sscanf(text.c_str() + text.find("angle de la pointe", third), "angle de la pointe %15[0-9.]", angle), 1);
    EXPECT_EQ(std::sscanf(text.c_str() + text.find("flexion par tiers", third),
                          "flexion par tiers : pointe %d %%, milieu %d %%, talon %d %%", &tip, &middle, &butt), 3);
    return {number, clamp, "cm", load, "g", std::string(angle) + "°", std::to_string(tip), "%", std::to_string(middle), "%",
            std::to_string(butt), "%"};
}

TEST_F(Report, PdfTextHoldsEachDesignsThirdLoadAsDeflectPrintsIt) {
    runCalc(s, {"report", "essai.klr", "evidee.klr", "-o", "deux.pdf"});
    const auto lines = wordsByLine(pdfText(s, "deux.pdf"));
    const std::vector<std::string> first = thirdLoadWords(s, "essai.klr", "1");
    const std::vector<std::string> second = thirdLoadWords(s, "evidee.klr", "2");
    EXPECT_EQ(first[3], "467.82");  // the README's example, as deflect prints it
    EXPECT_TRUE(hasWordsInARow(lines, first)) << first[3];
    EXPECT_TRUE(hasWordsInARow(lines, second)) << second[3];
    EXPECT_TRUE(hasWordsInARow(lines, {"Flexion", "sous", "la", "charge", "du", "tiers,", "à", "l'échelle"}));
}

// The sheet's measures are those measure gives, to their printed digits.
TEST_F(Report, TheMeasuresOfEachDesignAreThoseMeasureGives) {
    runCalc(s, {"report", "essai.klr", "evidee.klr", "-o", "deux.pdf"});
    const auto lines = wordsByLine(pdfText(s, "deux.pdf"));
    EXPECT_TRUE(hasWordsInARow(lines, {"Mesures", "(tenue", "en", "haut", "de", "la", "poignée,"}));
    for (const auto& [file, number] : {std::pair{"essai.klr", "1"}, std::pair{"evidee.klr", "2"}}) {
        const auto m = parsedJson(runCalc(s, {"measure", file, "--format", "json"})).at(0);
        const auto fixed = [&](const char* key, int decimals) {
            return printed(decimals == 0 ? "%.0Lf" : "%.1Lf", m.at(key).get<double>());
        };
        EXPECT_TRUE(hasWordsInARow(lines, {number, fixed("sdlG", 1), fixed("sdlCents", 0), fixed("ern", 1),
                                           fixed("aa", 1) + "°"}))
            << file;
        // The first mode of the finished rod and the swing weight follow the
        // action class, PR and TP; the JSON holds them as floats, so the last
        // printed digit may round the other way.
        const auto inRow = [&, number = number](const std::vector<std::string>& words) {
            return words.size() > 9 && words[0] == number && words[1] == fixed("sdlG", 1);
        };
        const auto row = std::find_if(lines.begin(), lines.end(), inRow);
        ASSERT_NE(row, lines.end()) << file;
        EXPECT_NEAR(std::stod((*row)[8]), m.at("modes").at("finished").at("f1Cpm").get<double>(), 0.51) << file;
        EXPECT_NEAR(std::stod((*row)[9]), m.at("swingWeightGcm2").get<double>(), 0.51) << file;
    }
}

// The bent rod's path against the unloaded rod's: the same millimetres for a
// centimetre across and down, the tip where deflect puts it.
TEST_F(Report, TheRodIsBentToScaleUnderItsThirdLoad) {
    runCalc(s, {"report", "essai.klr", "-o", "fiche.svg"});
    const std::string json = runCalc(s, {"deflect", "essai.klr", "--third", "--format", "json"});
    const double freeLength = jsonNumbers(json, "freeLengthCm").at(0);
    const double reach = jsonNumbers(json, "tipReachCm").at(0), drop = jsonNumbers(json, "tipDropCm").at(0);
    std::vector<Stroke> curves, unloaded;
    for (const Stroke& stroke : svgStrokes(s, "fiche.svg")) {
        if (stroke.width == "0.45") curves.push_back(stroke);
        if (stroke.colour == "rgb(45%,45%,45%)") unloaded.push_back(stroke);
    }
    ASSERT_EQ(curves.size(), 3u);
    ASSERT_EQ(unloaded.size(), 1u);
    const Stroke& rod = unloaded[0];
    const Stroke& bent = curves[2];
    EXPECT_EQ(rod.top, rod.bottom) << "the unloaded rod is level";
    const double perCm = (rod.right - rod.left) / freeLength;
    EXPECT_GT(perCm, 0.5);  // points: a plot of more than 90 mm for the 182 cm held
    EXPECT_NEAR(bent.left, rod.left, 0.002) << "both held at the clamp";
    EXPECT_NEAR(bent.top, rod.top, 0.002);
    EXPECT_NEAR((bent.right - bent.left) / perCm, reach, 0.01);
    EXPECT_NEAR((bent.bottom - bent.top) / perCm, drop, 0.01);
    EXPECT_NEAR(drop, freeLength / 3, 0.01);
}

TEST_F(Report, ADesignWithoutAThirdLoadHasANoteInPlaceOfItsBentRod) {
    // A 7 ft rod for a 4 weight line made 600 cm long for a stress of 1500
    // kg/cm2 sags past a third of its length under its own weight; the other
    // one is all grip.
    s.writeFile("sept4.klr", fixture("SEPT4.KLR"));
    runCalc(s, {"convert", "sept4.klr", "--length", "600", "--write", "long.klr"});
    RodDesign sagging = designOf(s.readFile("long.klr"));
    for (int p = 0; p <= sagging.rodLength; ++p)
        if (sagging.stressCurve[p] != 0) sagging.stressCurve[p] = 1500;
    s.writeFile("molle.klr", writeDesignText(sagging));
    RodDesign grip = designOf(fixture("ESSAI.KLR"));
    grip.handleLength = 200;
    s.writeFile("poignee.klr", writeDesignText(grip));
    std::string refusal;
    try {
        runCalc(s, {"deflect", "molle.klr", "--third"});
    } catch (const bench::CalculationRefused& error) {
        refusal = error.what();
    }
    char drop[16] = "";
    ASSERT_EQ(std::sscanf(refusal.c_str(), "la canne sous son propre poids descend déjà de %15s cm", drop), 1) << refusal;

    runCalc(s, {"report", "essai.klr", "molle.klr", "poignee.klr", "-o", "trois.pdf"});
    EXPECT_TRUE(hasWordsInARow(wordsByLine(pdfText(s, "trois.pdf")), thirdLoadWords(s, "essai.klr", "1")));
    // The notes are broken into lines: their words in reading order, all in one row.
    const std::string text = commandOutput("pdftotext '" + (s.directory() / "trois.pdf").string() + "' - | tr '\\n' ' '");
    const auto lines = wordsByLine(text);
    EXPECT_TRUE(hasWordsInARow(lines, {"2", "pas", "de", "charge", "du", "tiers", ":", "sous", "son", "propre", "poids", "la",
                                       "canne", "descend", "déjà", "de", drop, "cm,", "plus", "du", "tiers", "de", "sa", "longueur", "libre"}))
        << text;
    EXPECT_TRUE(hasWordsInARow(lines, {"3", "pas", "de", "charge", "du", "tiers", ":", "la", "poignée", "et", "le",
                                       "porte-moulinet", "couvrent", "toute", "la", "canne"}));
    runCalc(s, {"report", "essai.klr", "molle.klr", "poignee.klr", "-o", "trois.svg"});
    std::map<std::string, int> curves;  // by colour, in the designs' order
    std::vector<std::string> colours;
    for (const Stroke& stroke : svgStrokes(s, "trois.svg"))
        if (stroke.width == "0.45" && curves[stroke.colour]++ == 0) colours.push_back(stroke.colour);
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(curves[colours[0]], 3);
    EXPECT_EQ(curves[colours[1]], 2) << "no bent rod for the design that sags";
    EXPECT_EQ(curves[colours[2]], 2) << "no bent rod for the design held nowhere";
}

TEST_F(Report, PngIsThePageAt150DotsPerInchOnEitherPaper) {
    const struct {
        const char* paper;
        unsigned width, height;
    } papers[] = {{"a4", 1240, 1754}, {"letter", 1275, 1650}};
    for (const auto& paper : papers) {
        runCalc(s, {"report", "essai.klr", "-o", "fiche.PNG", "--paper", paper.paper});
        const std::string png = s.readFile("fiche.PNG");
        ASSERT_GT(png.size(), 24u);
        ASSERT_EQ(png.substr(1, 3), "PNG");
        const auto word = [&](std::size_t at) {
            return (static_cast<unsigned>(static_cast<unsigned char>(png[at])) << 24) |
                   (static_cast<unsigned>(static_cast<unsigned char>(png[at + 1])) << 16) |
                   (static_cast<unsigned>(static_cast<unsigned char>(png[at + 2])) << 8) |
                   static_cast<unsigned>(static_cast<unsigned char>(png[at + 3]));
        };
        EXPECT_EQ(word(16), paper.width) << paper.paper;
        EXPECT_EQ(word(20), paper.height) << paper.paper;
        // The resolution is recorded, so that the page prints at its size:
        // 150 dots an inch is 5906 a metre, both ways (unit 1, the metre).
        const std::size_t chunk = png.find("pHYs");
        ASSERT_NE(chunk, std::string::npos) << paper.paper;
        EXPECT_LT(chunk, png.find("IDAT"));
        EXPECT_EQ(word(chunk - 4), 9u);
        EXPECT_EQ(word(chunk + 4), 5906u);
        EXPECT_EQ(word(chunk + 8), 5906u);
        EXPECT_EQ(png[chunk + 12], 1);
        // A reader that checks each chunk's checksum takes the file.
        EXPECT_EQ(commandOutput("python3 -c \"import zlib,sys; b=open(sys.argv[1],'rb').read(); i=b.find(b'pHYs');"
                                " print(int.from_bytes(b[i+13:i+17],'big')==zlib.crc32(b[i:i+13]))\" '" +
                                (s.directory() / "fiche.PNG").string() + "'"),
                  "True\n");
    }
}

TEST_F(Report, PdfCarriesItsTitleAndALongNameStaysOnThePage) {
    std::string design = fixture("SEPT4.KLR");
    const std::string name(75, 'N');
    design.replace(1, design.find('"', 1) - 1, std::string("Canne ") + name.substr(6));
    s.writeFile("long.klr", design);
    runCalc(s, {"report", "long.klr", "-o", "long.pdf"});
    const std::string info = commandOutput("pdfinfo '" + (s.directory() / "long.pdf").string() + "'");
    EXPECT_NE(info.find("Title:           Canne " + name.substr(6) + "\n"), std::string::npos) << info;
    // Every word of the page lies inside it and none covers another: the
    // name is broken over lines beside the program's name, not run over it.
    struct Word {
        double xMin, yMin, xMax, yMax;
        std::string text;
    };
    std::vector<Word> words;
    const std::string boxes = commandOutput("pdftotext -bbox '" + (s.directory() / "long.pdf").string() + "' -");
    for (std::size_t at = 0; (at = boxes.find("<word xMin=\"", at)) != std::string::npos; ++at) {
        Word w{};
        ASSERT_EQ(std::sscanf(boxes.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.xMin,
                              &w.yMin, &w.xMax, &w.yMax),
                  4);
        const std::size_t open = boxes.find('>', at) + 1;
        w.text = boxes.substr(open, boxes.find("</word>", open) - open);
        words.push_back(w);
    }
    ASSERT_GT(words.size(), 100u);
    const auto kalmor = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "KALMOR"; });
    ASSERT_NE(kalmor, words.end());
    for (const Word& w : words) {
        EXPECT_GE(w.xMin, 0) << w.text;
        EXPECT_LE(w.xMax, 595.3) << w.text;  // A4, in points
        EXPECT_LE(w.yMax, 841.9) << w.text;
        if (&w != &*kalmor && w.text.find('N') != std::string::npos) {
            EXPECT_FALSE(w.xMin < kalmor->xMax && kalmor->xMin < w.xMax && w.yMin < kalmor->yMax && kalmor->yMin < w.yMax)
                << w.text << " covers the program's name";
        }
    }
    const auto nameLines = std::count_if(words.begin(), words.end(), [&](const Word& w) {
        return w.text.find("NNNN") != std::string::npos && w.yMax < kalmor->yMax + 80;  // the title, above the legend
    });
    EXPECT_GE(nameLines, 2) << "the 75-character name broken into lines";
}

TEST_F(Report, UnitsChooseTheTablesAndTheAxes) {
    runCalc(s, {"report", "essai.klr", "-o", "mm.pdf", "--units", "mm"});
    const std::string metric = pdfText(s, "mm.pdf");
    EXPECT_NE(metric.find("Stations tous les 5 cm"), std::string::npos);
    EXPECT_EQ(metric.find("Stations tous les 5 in"), std::string::npos);
    EXPECT_EQ(metric.find("millièmes de pouce"), std::string::npos);
    runCalc(s, {"report", "essai.klr", "-o", "in.pdf", "--units", "in"});
    const std::string imperial = pdfText(s, "in.pdf");
    EXPECT_EQ(imperial.find("Stations tous les 5 cm"), std::string::npos);
    EXPECT_NE(imperial.find("Stations tous les 5 in"), std::string::npos);
    EXPECT_NE(imperial.find("position depuis le scion (in)"), std::string::npos);
    EXPECT_EQ(imperial.find("(mm)"), std::string::npos);
}

TEST_F(Report, AFailedReportLeavesThePreviousFileAsItWas) {
    std::string noButt = fixture("ESSAI.KLR");
    noButt.replace(noButt.find("210,646"), 7, "200,646");
    s.writeFile("sans-talon.klr", noButt);
    s.writeFile("fiche.pdf", "ancienne fiche");
    EXPECT_THROW(runCalc(s, {"report", "essai.klr", "sans-talon.klr", "-o", "fiche.pdf"}), ProgramError);
    EXPECT_EQ(s.readFile("fiche.pdf"), "ancienne fiche");
    runCalc(s, {"report", "essai.klr", "-o", "fiche.pdf"});
    EXPECT_EQ(s.readFile("fiche.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(commandOutput("ls -A '" + s.directory().string() + "' | grep -c kalmor"), "0\n");
}

// Fontconfig told of a font folder that is empty: no DejaVu Sans, whatever
// font it would give in its place. Every picture is refused and none is left.
TEST_F(Report, WithoutTheDejaVuSansFontNoPictureIsDrawn) {
    std::filesystem::create_directory(s.directory() / "polices");
    s.writeFile("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + (s.directory() / "polices").string() +
                                  "</dir><cachedir>" + (s.directory() / "cache").string() + "</cachedir></fontconfig>\n");
    s.writeFile("fiche.pdf", "ancienne fiche");
    const std::string noFonts = "FONTCONFIG_FILE='" + (s.directory() / "fonts.conf").string() + "' ";
    for (const char* arguments : {"report essai.klr -o fiche.pdf", "report essai.klr evidee.klr -o fiche.svg",
                                  "report essai.klr -o fiche.png --paper letter",
                                  "deflect essai.klr --load 50 --svg flexion.svg --png flexion.png"}) {
        const Outcome outcome = runBinary(s, arguments, noFonts);
        EXPECT_EQ(outcome.status, 3) << arguments;
        EXPECT_EQ(outcome.err, "kalmor-calc : police DejaVu Sans introuvable (paquet fonts-dejavu-core)\n") << arguments;
    }
    EXPECT_EQ(s.readFile("fiche.pdf"), "ancienne fiche");
    EXPECT_EQ(commandOutput("ls -A '" + s.directory().string() + "' | grep -c 'flexion\\|fiche\\.\\(svg\\|png\\)\\|kalmor'"),
              "0\n");
    // The same files with the system's fonts.
    EXPECT_EQ(runBinary(s, "report essai.klr -o fiche.pdf").status, 0);
    EXPECT_EQ(s.readFile("fiche.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace kalmor::test
