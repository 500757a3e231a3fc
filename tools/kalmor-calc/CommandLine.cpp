#include "tools/kalmor-calc/CommandLine.h"

#include <algorithm>
#include <set>

#include "bench/DesignFiles.h"
#include "bench/MeasuredProfile.h"
#include "output/ShownText.h"

namespace kalmor::calc {
namespace {

const char* const exitStatuses = "Codes de sortie : 0 terminé, 1 canne refusée, 2 usage, 3 erreur de fichier.\n";

const Subcommand* subcommandNamed(const std::string& name) {
    for (const Subcommand* subcommand : subcommands())
        if (name == subcommand->name) return subcommand;
    return nullptr;
}

const OptionSpec* optionNamed(const Subcommand& subcommand, const std::string& name) {
    for (const OptionSpec& option : subcommand.options)
        if (name == option.name || (option.alias && name == option.alias)) return &option;
    return nullptr;
}

bool anyTakes(const std::string& name) {
    return std::any_of(subcommands().begin(), subcommands().end(),
                       [&](const Subcommand* s) { return optionNamed(*s, name) != nullptr; });
}

// "--name" or "-x"; "-" alone is a file name.
bool isOption(const std::string& argument) { return argument.size() >= 2 && argument[0] == '-'; }

void checkDesignCount(const Subcommand& subcommand, const std::vector<std::string>& designs) {
    if (designs.empty()) throw UsageError("fichier de canne manquant");
    if (subcommand.designs == DesignCount::one && designs.size() > 1) throw UsageError("argument en trop : " + designs[1]);
    if (subcommand.designs == DesignCount::atLeastTwo && designs.size() < 2)
        throw UsageError(std::string(subcommand.name) + " demande au moins deux fichiers de canne");
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    if (arguments.empty()) throw UsageError("commande manquante");
    const std::string& first = arguments[0];
    if (first == "--help" || first == "-h") {
        options.help = true;
        return options;
    }
    if (first == "--version") {
        options.version = true;
        return options;
    }
    options.subcommand = subcommandNamed(first);
    if (!options.subcommand) throw UsageError("commande inconnue : " + first);
    const Subcommand& subcommand = *options.subcommand;

    std::set<const OptionSpec*> given;
    bool onlyDesigns = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!onlyDesigns && argument == "--") {
            onlyDesigns = true;
            continue;
        }
        if (onlyDesigns || !isOption(argument)) {
            options.designPaths.push_back(argument);
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            return options;
        }
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionSpec* option = optionNamed(subcommand, name);
        if (!option) {
            if (anyTakes(name)) throw UsageError(std::string(subcommand.name) + " ne prend pas l'option " + name);
            throw UsageError("option inconnue : " + name);
        }
        if (!option->repeatable && !given.insert(option).second) throw UsageError("option répétée : " + name);
        std::string value;
        if (equals != std::string::npos) {
            if (!option->takesValue) throw UsageError(name + " ne prend pas de valeur");
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 >= arguments.size()) throw UsageError("valeur manquante après " + name);
            value = arguments[++i];
        }
        option->take(options, value, name);
    }
    checkDesignCount(subcommand, options.designPaths);
    options.designPath = options.designPaths.front();
    if (subcommand.check) subcommand.check(options);
    return options;
}

std::string usageText() {
    std::string text = "Usage :\n";
    for (const Subcommand* subcommand : subcommands()) text += std::string("  kalmor-calc ") + subcommand->synopsis;
    text += "  kalmor-calc --help | --version | COMMANDE --help\n\n";
    for (const Subcommand* subcommand : subcommands()) text += subcommand->description;
    return text + "\n" + exitStatuses;
}

std::string subcommandHelp(const Subcommand& subcommand) {
    return std::string("Usage :\n  kalmor-calc ") + subcommand.synopsis + "\n" + subcommand.description + "\n" + exitStatuses;
}

bool isSubcommand(const Options& options, std::string_view name) {
    return options.subcommand && name == options.subcommand->name;
}

void runCommand(const Options& options, FileSystem& files, std::ostream& out) {
    if (!options.subcommand) return;
    try {
        // A failure of the one design's calculation names its file, as those of several designs do.
        if (options.designPaths.size() == 1)
            bench::onDesignFile(options.designPath, [&] { options.subcommand->run(options, files, out); });
        else
            options.subcommand->run(options, files, out);
    } catch (const bench::UnusableProfile& error) {
        throw bench::UnusableInput(output::withControlsEscaped(options.profilePath) + " : " + error.what());
    }
}

}  // namespace kalmor::calc
