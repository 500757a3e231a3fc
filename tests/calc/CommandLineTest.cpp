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
