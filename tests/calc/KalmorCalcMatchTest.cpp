// kalmor-calc match, through the command and the real binary: the round trip
// of drops from another curve of the same rod, what is printed and written,
// and the refusals. The drops expected are computed here by the deflection
// solver on tapers computed here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "tests/calc/CalcBinary.h"
#include "tests/calc/CalcRun.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TipDrops.h"

namespace kalmor::test {
namespace {

// EVIDEE.KLR and the same rod with the Garrison curve, in the scenario.
RodDesign writeEvideeAndItsGarrison(Scenario& s) {
    s.writeFile("EVIDEE.KLR", fixture("EVIDEE.KLR"));
    RodDesign garrison = designOf(fixture("EVIDEE.KLR"));
    placeGarrisonCurve(garrison);
    s.writeFile("garrison.klr", writeDesignText(garrison));
    return garrison;
}

// The last line of standard error, the reason; iterations may be told before it
// when the machine is slow.
std::string lastLine(const std::string& text) {
    const std::size_t start = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
    return start == std::string::npos ? text : text.substr(start + 1);
}

std::vector<std::string> hangArguments(const std::vector<double>& loads, const std::vector<double>& drops) {
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%g:%.6f", loads[i], drops[i]);
        arguments.insert(arguments.end(), {"--hang", text});
    }
    return arguments;
}

TEST(KalmorCalcMatch, WritesTheDesignThatBendsAsTheDropsAskAndPrintsItsTaper) {
    Scenario s;
    writeEvideeAndItsGarrison(s);
    const std::vector<double> loads{10, 30, 80};
    const std::vector<double> wanted = dropsOf(designOf(fixture("EVIDEE.KLR")), loads);
    std::vector<std::string> arguments{"match", "garrison.klr", "--write", "NOUVEAU.KLR", "--step", "25"};
    const std::vector<std::string> hangs = hangArguments(loads, wanted);
    arguments.insert(arguments.end(), hangs.begin(), hangs.end());
    const std::string printed = runCalc(s, arguments);

    const RodDesign matched = designOf(s.readFile("NOUVEAU.KLR"));
    const std::vector<double> reached = dropsOf(matched, loads);
    for (std::size_t i = 0; i < loads.size(); ++i) EXPECT_NEAR(reached[i] / wanted[i], 1, 0.002) << loads[i] << " g";
    // Only the curve's values changed: the same points, guides, line and walls.
    const RodDesign garrison = designOf(s.readFile("garrison.klr"));
    for (int x = 0; x <= garrison.rodLength; ++x) {
        EXPECT_EQ(matched.stressCurve[x] != 0, garrison.stressCurve[x] != 0) << x;
        EXPECT_EQ(matched.guideLoads[x], garrison.guideLoads[x]) << x;
    }
    EXPECT_EQ(matched.lineWeight, garrison.lineWeight);
    EXPECT_EQ(matched.maxWall, garrison.maxWall);

    EXPECT_EQ(printed.rfind("Flexion visée : les points de la courbe de garrison.klr fois a + b·x/L + c·(x/L)²\n", 0), 0u)
        << printed;
    EXPECT_NE(printed.find("\nabaissement sous 30 g"), std::string::npos) << printed;
    // Then the new taper, as taper prints the design written.
    const std::string taper = runCalc(s, {"taper", "NOUVEAU.KLR", "--step", "25"});
    ASSERT_GT(printed.size(), taper.size());
    EXPECT_EQ(printed.substr(printed.size() - taper.size()), taper);
}

// Drops no curve of the family bends to, and an action angle beyond its reach.
TEST(KalmorCalcMatch, TargetsOutOfReachExitWithTheirReasonAndWriteNothing) {
    Scenario s;
    writeEvideeAndItsGarrison(s);
    for (const char* arguments : {"match garrison.klr --hang 20:60 --hang 100:50 --write NOUVEAU.KLR",
                                  "match garrison.klr --ern 2.5 --aa 85 --write NOUVEAU.KLR"}) {
        const Outcome outcome = runBinary(s, arguments);
        EXPECT_EQ(outcome.status, 1) << arguments << "\n" << outcome.err;
        EXPECT_EQ(lastLine(outcome.err), "kalmor-calc : cibles hors de portée des courbes a + b·x/L fois celle de la canne : "
                                         "pour l'approcher, la contrainte du point à 213 cm tomberait sous 1 kg/cm2, "
                                         "la plus petite d'une courbe\n")
            << arguments;
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_FALSE(std::filesystem::exists(s.directory() / "NOUVEAU.KLR")) << arguments;
    }
}

// The action of EVIDEE asked of itself: its own curve, written back unchanged.
TEST(KalmorCalcMatch, LikeItselfWritesItsOwnCurveBack) {
    Scenario s;
    writeEvideeAndItsGarrison(s);
    const std::string printed = runCalc(s, {"match", "EVIDEE.KLR", "--like", "EVIDEE.KLR", "--write", "copie.klr"});
    const RodDesign evidee = designOf(fixture("EVIDEE.KLR")), copy = designOf(s.readFile("copie.klr"));
    for (int x = 0; x <= evidee.rodLength; ++x) EXPECT_EQ(copy.stressCurve[x], evidee.stressCurve[x]) << x;
    EXPECT_NE(printed.find("  a = 1.000000, b = 0.000000, c = 0.000000, en 0 itération\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\nChaque cible est atteinte à 1e-4 près d'elle-même.\n"), std::string::npos) << printed;
    for (const char* row : {"\nERN ", "\nangle d'action (AA) ", "\nflexion du tiers de la pointe ", "\nflexion du tiers du milieu "})
        EXPECT_NE(printed.find(row), std::string::npos) << row;
}

// The JSON document: what was found under "match", then the new design as taper gives it.
TEST(KalmorCalcMatch, TheJsonDocumentHoldsTheMatchAndTheNewDesign) {
    Scenario s;
    writeEvideeAndItsGarrison(s);
    const nlohmann::json document =
        parsedJson(runCalc(s, {"match", "garrison.klr", "--like", "EVIDEE.KLR", "--format", "json", "--write", "n.klr"}));
    EXPECT_EQ(document["format"], 2);
    const nlohmann::json& match = document["match"];
    EXPECT_EQ(match["family"], "a + b·x/L + c·(x/L)²");
    ASSERT_EQ(match["coefficients"].size(), 3u);
    EXPECT_EQ(match["spread"].size(), 3u);
    EXPECT_EQ(match["end"], "leastSquares");
    EXPECT_EQ(match["clampCm"], 185);
    const char* measures[] = {"ern", "actionAngleDeg", "tipBendShare", "middleBendShare"};
    ASSERT_EQ(match["targets"].size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const nlohmann::json& target = match["targets"][i];
        EXPECT_EQ(target["measure"], measures[i]);
        EXPECT_NEAR(target["relativeDifference"].get<double>(),
                    target["achieved"].get<double>() / target["target"].get<double>() - 1, 1e-6);
    }
    EXPECT_NEAR(match["targets"][1]["achieved"].get<double>(), match["targets"][1]["target"].get<double>(), 0.1);
    // The design's own members, as taper --format json has them for the design written.
    nlohmann::json taper = parsedJson(runCalc(s, {"taper", "n.klr", "--format", "json"}));
    for (const char* key : {"rodName", "rodLengthCm", "stations", "taperProfileCm", "stressPerCmKgCm2"})
        EXPECT_EQ(document[key], taper[key]) << key;
}

TEST(KalmorCalcMatch, ReplacesAFileOnlyWithForceAndNeverTheDesignRead) {
    Scenario s;
    writeEvideeAndItsGarrison(s);
    s.writeFile("ancien.klr", "ancien");
    const std::string garrison = s.readFile("garrison.klr");
    const Outcome kept = runBinary(s, "match garrison.klr --hang 30:60 --write ancien.klr");
    EXPECT_EQ(kept.status, 3) << kept.err;
    EXPECT_EQ(kept.out, "");
    EXPECT_EQ(s.readFile("ancien.klr"), "ancien");
    const Outcome itself = runBinary(s, "match garrison.klr --hang 30:60 --write GARRISON.KLR --force");
    EXPECT_EQ(itself.status, 2) << itself.err;
    EXPECT_NE(itself.err.find("--write nomme un fichier que la commande lit : GARRISON.KLR"), std::string::npos) << itself.err;
    EXPECT_EQ(s.readFile("garrison.klr"), garrison);
    const std::string reference = s.readFile("EVIDEE.KLR");
    const Outcome like = runBinary(s, "match garrison.klr --like EVIDEE.KLR --write ./evidee.klr --force");
    EXPECT_EQ(like.status, 2) << like.err;
    EXPECT_EQ(s.readFile("EVIDEE.KLR"), reference);

    const Outcome forced = runBinary(s, "match garrison.klr --hang 30:60 --write ancien.klr --force");
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NEAR(dropsOf(designOf(s.readFile("ancien.klr")), {30})[0], 60, 60 * 2e-3);
}

TEST(KalmorCalcMatch, EachBadRequestHasItsStatusAndMessage) {
    struct ExitCase {
        const char* arguments;
        int status;
        const char* message;
    };
    const ExitCase cases[] = {
        {"match garrison.klr", 2, "match demande une cible : --hang, --ern et --aa, ou --like"},
        {"match garrison.klr --hang 30:60 --ern 5", 2, "une seule sorte de cible : --hang, --ern et --aa, ou --like"},
        {"match garrison.klr --like EVIDEE.KLR --aa 60", 2, "--like donne l'angle d'action de la canne de référence : pas de --aa"},
        {"match garrison.klr --ern 5 --ern 6", 2, "option répétée : --ern"},
        {"match garrison.klr --ern 5 --aa 90", 2, "--aa doit être entre 0 et 90 degrés : 90"},
        {"match garrison.klr --ern 0 --aa 60", 2, "--ern doit être positif : 0"},
        {"match garrison.klr --ern 5 --aa 60 --shape 3", 2, "--shape 3 demande au moins autant de cibles"},
        {"match garrison.klr --like absente.klr", 3, "Fichier non trouvé : absente.klr\n"},
        {"match garrison.klr --hang 30", 2, "--hang attend CHARGE:ABAISSEMENT (g:cm) : 30"},
        {"match garrison.klr --hang 30:beaucoup", 2, "valeur incorrecte pour --hang : beaucoup"},
        {"match garrison.klr --hang -5:20", 2, "--hang ne peut pas être négatif : -5"},
        {"match garrison.klr --hang 30:0", 2, "--hang doit être positif : 0"},
        {"match garrison.klr --hang 30:185", 2, "--hang : un abaissement de 185.00 cm n'est pas sous la longueur libre (185 cm)"},
        {"match garrison.klr --hang 30:60 --hang 60:80 --shape 3", 2, "--shape 3 demande au moins autant de cibles"},
        {"match garrison.klr --hang 30:60 --shape 4", 2, "--shape vaut 1, 2 ou 3"},
        {"match garrison.klr --hang 30:60 --clamp 300", 2, "--clamp hors de la canne : 300 (la canne mesure 213 cm)"},
        {"match garrison.klr --hang 30:60 --format csv", 2, "match écrit du texte ou du JSON : --format text|json"},
        {"match garrison.klr --hang 30:60 --profile p.csv", 2, "match ne prend pas l'option --profile"},
        {"match absent.klr --hang 30:60", 3, "Fichier non trouvé : absent.klr\n"},
    };
    Scenario s;
    writeEvideeAndItsGarrison(s);
    for (const ExitCase& c : cases) {
        const Outcome outcome = runBinary(s, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.arguments << "\n" << outcome.err;
        EXPECT_EQ(outcome.out, "") << c.arguments;
    }
}

}  // namespace
}  // namespace kalmor::test
