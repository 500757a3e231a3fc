#include "tools/kalmor-calc/Options.h"

#include <charconv>

namespace kalmor::calc {

const char* const usageText =
    "Usage :\n"
    "  kalmor-calc taper FICHIER.klr [--step N] [--units mm|in|both] [--format text|csv|json]\n"
    "  kalmor-calc stress FICHIER.klr --profile PROFIL.csv [--step N] [--units mm|in|both]\n"
    "                     [--format text|csv|json] [--write NOUVEAU.klr]\n"
    "  kalmor-calc plot FICHIER.klr [--profile-png PROFIL.png] [--stress-png CONTRAINTES.png] [--scale 1|2]\n"
    "  kalmor-calc --help | --version\n"
    "\n"
    "taper   calcule le profil de la canne à partir de sa courbe de contraintes ;\n"
    "stress  calcule la courbe de contraintes d'un profil mesuré (CSV : position,diamètre,\n"
    "        avec un en-tête qui nomme les unités : cm et mm, ou in et in) ;\n"
    "plot    dessine le profil et la courbe de contraintes en PNG.\n"
    "\n"
    "Codes de sortie : 0 terminé, 1 canne refusée, 2 usage, 3 erreur de fichier.\n";

namespace {

int parseWhole(const std::string& text, const std::string& option) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw UsageError("valeur incorrecte pour " + option + " : " + text);
    return value;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    if (arguments.empty()) throw UsageError("commande manquante");
    const std::string& first = arguments[0];
    if (first == "--help" || first == "-h") return options;
    if (first == "--version") {
        options.command = Command::version;
        return options;
    }
    if (first == "taper") options.command = Command::taper;
    else if (first == "stress") options.command = Command::stress;
    else if (first == "plot") options.command = Command::plot;
    else throw UsageError("commande inconnue : " + first);

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.command = Command::help;
            return options;
        }
        if (argument.rfind("--", 0) != 0) {
            if (!options.designPath.empty()) throw UsageError("argument en trop : " + argument);
            options.designPath = argument;
            continue;
        }
        if (i + 1 >= arguments.size()) throw UsageError("valeur manquante après " + argument);
        const std::string& value = arguments[++i];
        if (argument == "--step") {
            options.step = parseWhole(value, argument);
            if (options.step < 1) throw UsageError("--step doit être au moins 1");
        } else if (argument == "--units") {
            if (value == "mm") options.units = Units::mm;
            else if (value == "in") options.units = Units::in;
            else if (value == "both") options.units = Units::both;
            else throw UsageError("unités inconnues : " + value);
        } else if (argument == "--format") {
            if (value == "text") options.format = Format::text;
            else if (value == "csv") options.format = Format::csv;
            else if (value == "json") options.format = Format::json;
            else throw UsageError("format inconnu : " + value);
        } else if (argument == "--profile" && options.command == Command::stress) {
            options.profilePath = value;
        } else if (argument == "--write" && options.command == Command::stress) {
            options.writePath = value;
        } else if (argument == "--profile-png" && options.command == Command::plot) {
            options.profilePng = value;
        } else if (argument == "--stress-png" && options.command == Command::plot) {
            options.stressPng = value;
        } else if (argument == "--scale" && options.command == Command::plot) {
            options.scale = parseWhole(value, argument);
            if (options.scale != 1 && options.scale != 2) throw UsageError("--scale vaut 1 ou 2");
        } else {
            throw UsageError("option inconnue : " + argument);
        }
    }
    if (options.designPath.empty()) throw UsageError("fichier de canne manquant");
    if (options.command == Command::stress && options.profilePath.empty())
        throw UsageError("stress demande --profile");
    if (options.command == Command::plot && options.profilePng.empty() && options.stressPng.empty())
        throw UsageError("plot demande --profile-png ou --stress-png");
    return options;
}

}  // namespace kalmor::calc
