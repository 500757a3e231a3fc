#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/BenchError.h"
#include "tests/calc/CalcBinary.h"
#include "tools/kalmor-calc/CommandLine.h"

namespace kalmor::test {
namespace {

using calc::parseOptions;

std::string refusal(const std::vector<std::string>& arguments) {
    try {
        parseOptions(arguments);
    } catch (const bench::UsageError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(CommandLine, AnOptionTheSubcommandDoesNotTakeIsRefusedByName) {
    const struct {
        std::vector<std::string> arguments;
        std::string refusal;
    } cases[] = {
        {{"report", "a.klr", "-o", "f.pdf", "--step", "7"}, "report ne prend pas l'option --step"},
        {{"report", "a.klr", "-o", "f.pdf", "--format", "json"}, "report ne prend pas l'option --format"},
        {{"taper", "a.klr", "--paper", "a4"}, "taper ne prend pas l'option --paper"},
        {{"summary", "a.klr", "--step=5"}, "summary ne prend pas l'option --step"},
        {{"taper", "a.klr", "--pas", "5"}, "option inconnue : --pas"},
        {{"taper", "a.klr", "-x"}, "option inconnue : -x"},
        {{"taper", "a.klr", "--step", "5", "--step", "6"}, "option répétée : --step"},
        {{"taper", "a.klr", "--step=5", "--step", "6"}, "option répétée : --step"},
        {{"report", "a.klr", "-o", "f.pdf", "--output", "g.pdf"}, "option répétée : --output"},
        {{"deflect", "a.klr", "--third=1"}, "--third ne prend pas de valeur"},
        {{"taper", "a.klr", "--step"}, "valeur manquante après --step"},
        {{"plot", "a.klr", "b.klr", "--stress-png", "s.png"}, "argument en trop : b.klr"},
        {{"compare", "a.klr"}, "compare demande au moins deux fichiers de canne"},
        {{"taper"}, "fichier de canne manquant"},
        {{"taper", "--"}, "fichier de canne manquant"},
        {{"tapper", "a.klr"}, "commande inconnue : tapper"},
        {{}, "commande manquante"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(c.arguments), c.refusal) << c.arguments.size();
}

TEST(CommandLine, AValueComesAfterTheOptionOrAfterAnEqualsSign) {
    const calc::Options joined = parseOptions({"taper", "a.klr", "--step=7", "--units=in", "--format=csv"});
    EXPECT_EQ(joined.step.every, 7);
    EXPECT_EQ(joined.units, bench::Units::in);
    EXPECT_EQ(joined.format, calc::Format::csv);
    const calc::Options apart = parseOptions({"taper", "a.klr", "--step", "7"});
    EXPECT_EQ(apart.step.every, 7);
    EXPECT_EQ(apart.step.unit, bench::StepUnit::cm);
    // An equals sign inside a value stays in it.
    EXPECT_EQ(parseOptions({"report", "a.klr", "--output=x=y.pdf"}).outputPath, "x=y.pdf");
    EXPECT_EQ(refusal({"taper", "a.klr", "--step="}), "valeur incorrecte pour --step : ");
}

TEST(CommandLine, AStepIsInCentimetresOrInInches) {
    const struct {
        const char* value;
        int every;
        bench::StepUnit unit;
    } cases[] = {{"5", 5, bench::StepUnit::cm}, {"5cm", 5, bench::StepUnit::cm}, {"5in", 5, bench::StepUnit::in},
                 {"12in", 12, bench::StepUnit::in}};
    for (const auto& c : cases) {
        const calc::Options options = parseOptions({"taper", "a.klr", "--step", c.value});
        EXPECT_EQ(options.step.every, c.every) << c.value;
        EXPECT_EQ(options.step.unit, c.unit) << c.value;
    }
    for (const char* bad : {"5ft", "in", "0in", "5 in", "-5cm"})
        EXPECT_NE(refusal({"taper", "a.klr", "--step", bad}), "(accepted)") << bad;
}

TEST(CommandLine, LengthsInCentimetresOrInFeetAndInches) {
    const struct {
        const char* value;
        int centimetres;
    } cases[] = {{"229", 229},       {"229cm", 229}, {"228.5", 228},  // halves to even
                 {"7ft6in", 229},    {"7'6\"", 229}, {"90in", 229},    // 228.6 cm
                 {"6ft11.9in", 213}, {"7ft", 213},   {"7'", 213}};    // 213.106 and 213.36 cm
    for (const auto& c : cases)
        EXPECT_EQ(parseOptions({"convert", "a.klr", "--write", "b.klr", "--length", c.value}).changes.rodLength, c.centimetres)
            << c.value;
    for (const char* bad : {"7ft6", "ft", "", "7 ft", "-5", "7in6ft", "0"})
        EXPECT_NE(refusal({"convert", "a.klr", "--write", "b.klr", "--length", bad}), "(accepted)") << bad;
}

TEST(CommandLine, ALineAsAClassOrInGrains) {
    // The first 30 ft (914.4 cm) weigh the class's centre in grains of 0.06479891 g.
    const auto gramsPerCm = [](long double grains) { return static_cast<float>(grains * 0.06479891L / 914.4L); };
    const struct {
        const char* value;
        long double grains;
    } cases[] = {{"#5", 140}, {"5wt", 140}, {"#1", 60}, {"12wt", 380}, {"#7", 185}, {"140gr", 140}, {"97.5gr", 97.5L}};
    for (const auto& c : cases) {
        const auto weight = parseOptions({"convert", "a.klr", "--write", "b.klr", "--line", c.value}).changes.lineWeight;
        ASSERT_TRUE(weight) << c.value;
        EXPECT_EQ(*weight, gramsPerCm(c.grains)) << c.value;
    }
    EXPECT_NEAR(gramsPerCm(140), 0.00992, 0.000005);
    for (const char* bad : {"#0", "#13", "5", "wt", "gr", "-5gr", "#5wt"})
        EXPECT_NE(refusal({"convert", "a.klr", "--write", "b.klr", "--line", bad}), "(accepted)") << bad;
    EXPECT_EQ(refusal({"convert", "a.klr", "--write", "b.klr", "--line", "#5", "--line-weight", "0.01"}),
              "--line et --line-weight donnent tous deux la soie");
}

TEST(CommandLine, ANameIsTakenInCodePage850OrRefused) {
    const auto named = parseOptions({"convert", "a.klr", "--write", "b.klr", "--name", "Évidée #5"}).changes.rodName;
    ASSERT_TRUE(named);
    EXPECT_EQ(*named, "\x90vid\x82" "e #5");
    EXPECT_EQ(refusal({"convert", "a.klr", "--write", "b.klr", "--name", "Canne œuvre"}),
              "--name : caractère hors de la page de code 850 : Canne œuvre");
    EXPECT_NE(refusal({"convert", "a.klr", "--write", "b.klr", "--name", "a \"b\""}), "(accepted)");
    EXPECT_NE(refusal({"convert", "a.klr", "--write", "b.klr", "--name", std::string(76, 'x')}), "(accepted)");
    EXPECT_EQ(refusal({"convert", "a.klr", "--write", "b.klr", "--name", std::string(75, 'x')}), "(accepted)");
    EXPECT_EQ(refusal({"stress", "a.klr", "--profile", "p.csv", "--name", "x"}), "--name va avec --write");
}

TEST(CommandLine, TheModulusIsGivenOnceInKgCm2OrInPsi) {
    const std::vector<std::vector<std::string>> commands = {
        {"deflect", "a.klr", "--third"}, {"measure", "a.klr"}, {"match", "a.klr", "--ern", "4"}};
    for (const auto& command : commands) {
        const std::string& subcommand = command.front();
        auto line = [&](const std::vector<std::string>& more) {
            std::vector<std::string> arguments = command;
            arguments.insert(arguments.end(), more.begin(), more.end());
            return arguments;
        };
        EXPECT_EQ(refusal(line({"--modulus", "300000", "--modulus-psi", "4000000"})),
                  "--modulus et --modulus-psi donnent tous deux le module")
            << subcommand;
        EXPECT_EQ(refusal(line({"--modulus-psi", "4000000", "--modulus", "300000"})),
                  "--modulus et --modulus-psi donnent tous deux le module")
            << subcommand;
        // 1 psi is 0.0703070 kg/cm2; nothing is stiffer than 1e9 kg/cm2.
        const auto psi = parseOptions(line({"--modulus-psi", "4000000"})).deflect.modulus;
        ASSERT_TRUE(psi) << subcommand;
        EXPECT_NEAR(*psi, 4e6 * 0.0703069579640175, 0.01) << subcommand;
        EXPECT_EQ(refusal(line({"--modulus", "2e9"})), "--modulus : plus raide qu'aucun matériau (au plus 1e9 kg/cm2) : 2e9")
            << subcommand;
        EXPECT_EQ(parseOptions(line({"--clamp", "180"})).deflect.clamp, 180) << subcommand;
    }
}

TEST(CommandLine, AfterTwoDashesEveryArgumentIsADesign) {
    const calc::Options options = parseOptions({"summary", "--units", "mm", "--", "--units", "-o", "b.klr"});
    EXPECT_EQ(options.units, bench::Units::mm);
    EXPECT_EQ(options.designPaths, (std::vector<std::string>{"--units", "-o", "b.klr"}));
}

TEST(CommandLine, OnlyTheLoadIsTakenMoreThanOnce) {
    const calc::Options options = parseOptions({"deflect", "a.klr", "--load", "10", "--load=20", "--load", "0"});
    EXPECT_EQ(options.deflect.loads, (std::vector<double>{10, 20, 0}));
}

TEST(CommandLine, EverySubcommandHasItsHelpAndItsLinesInTheUsage) {
    const std::string usage = calc::usageText();
    for (const calc::Subcommand* subcommand : calc::subcommands()) {
        const calc::Options options = parseOptions({subcommand->name, "--help"});
        EXPECT_TRUE(options.help);
        EXPECT_EQ(options.subcommand, subcommand);
        const std::string help = calc::subcommandHelp(*subcommand);
        EXPECT_EQ(help.rfind(std::string("Usage :\n  kalmor-calc ") + subcommand->name + " ", 0), 0u) << help;
        EXPECT_NE(usage.find(std::string("  kalmor-calc ") + subcommand->synopsis), std::string::npos) << subcommand->name;
        EXPECT_NE(usage.find(subcommand->description), std::string::npos) << subcommand->name;
        // Every option of its table is named in its usage lines.
        for (const calc::OptionSpec& option : subcommand->options)
            EXPECT_NE(std::string(subcommand->synopsis).find(option.alias ? option.alias : option.name), std::string::npos)
                << subcommand->name << " " << option.name;
    }
    EXPECT_TRUE(parseOptions({"--help"}).help);
    EXPECT_TRUE(parseOptions({"--version"}).version);
}

// The real program: a refusal is exit status 2 and one line naming what it refused.
TEST(CommandLine, TheProgramRefusesWithStatusTwoAndOneLine) {
    Scenario s;
    const Outcome refused = runBinary(s, "report a.klr -o fiche.pdf --step 7");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "kalmor-calc : report ne prend pas l'option --step (kalmor-calc --help)\n");
    EXPECT_EQ(refused.out, "");
    const Outcome help = runBinary(s, "deflect --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage :\n  kalmor-calc deflect FICHIER.klr [--load G]...", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Codes de sortie : 0 terminé, 1 canne refusée, 2 usage, 3 erreur de fichier.\n"),
              std::string::npos);
}

}  // namespace
}  // namespace kalmor::test
