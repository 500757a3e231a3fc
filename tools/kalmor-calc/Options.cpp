#include "tools/kalmor-calc/Options.h"

#include <charconv>
#include <limits>

#include "core/numbers/NumberText.h"
#include "core/numbers/Numbers.h"

#include "tools/kalmor-calc/DeflectArguments.h"

namespace kalmor::calc {

const char* const usageText =
    "Usage :\n"
    "  kalmor-calc taper FICHIER.klr [AUTRE.klr ...] [--step N] [--units mm|in|both] [--format text|csv|json]\n"
    "  kalmor-calc stress FICHIER.klr [AUTRE.klr ...] --profile PROFIL.csv [--step N] [--units mm|in|both]\n"
    "                     [--format text|csv|json] [--write NOUVEAU.klr]\n"
    "  kalmor-calc compare A.klr B.klr [AUTRE.klr ...] [--step N] [--units mm|in|both] [--format text|csv|json]\n"
    "  kalmor-calc report FICHIER.klr [AUTRE.klr ...] -o FICHE.pdf|.svg|.png [--paper a4|letter]\n"
    "                     [--units mm|in|both]\n"
    "  kalmor-calc plot FICHIER.klr [--profile-png PROFIL.png] [--stress-png CONTRAINTES.png] [--scale 1|2]\n"
    "  kalmor-calc deflect FICHIER.klr [--load G]... [--third] [--profile PROFIL.csv] [--clamp CM]\n"
    "                      [--modulus KG/CM2 | --modulus-psi PSI] [--no-self-weight]\n"
    "                      [--format text|csv|json] [--png FLEXION.png] [--svg FLEXION.svg]\n"
    "                      [--scale 1|2] [--units mm|in|both]\n"
    "  kalmor-calc convert FICHIER.klr --write NOUVEAU.klr [--length CM] [--line-weight G/CM]\n"
    "                      [--line-length CM] [--ferrule-position CM] [--keep-positions]\n"
    "                      [--profile PROFIL.csv] [--force] [--step N] [--units mm|in|both]\n"
    "                      [--format text|csv|json]\n"
    "  kalmor-calc summary FICHIER.klr... [--units mm|in|both] [--format text|csv|json] [--sort COLONNE]\n"
    "  kalmor-calc --help | --version\n"
    "\n"
    "taper   calcule le profil de la canne à partir de sa courbe de contraintes ;\n"
    "stress  calcule la courbe de contraintes d'un profil mesuré (CSV : position,diamètre,\n"
    "        avec un en-tête qui nomme les unités : cm et mm, ou in et in) ;\n"
    "plot    dessine le profil et la courbe de contraintes en PNG ;\n"
    "compare met côte à côte les profils de plusieurs cannes, avec l'écart de chacune à la première ;\n"
    "report  dessine la fiche d'établi d'une ou de plusieurs cannes sur une page PDF, SVG ou PNG ;\n"
    "deflect calcule la flexion de la canne tenue à l'horizontale sous un poids à la pointe\n"
    "        (--load en grammes, répétable) et cherche le poids qui abaisse la pointe d'un tiers\n"
    "        de la longueur libre (--third) ; --png et --svg dessinent les formes à l'échelle ;\n"
    "convert porte la canne à une autre longueur ou une autre soie avec sa courbe de\n"
    "        contraintes, en calcule le profil et l'enregistre dans NOUVEAU.klr ;\n"
    "summary une ligne par canne : longueur, classe de soie, poids, diamètres, virole.\n"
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

bool acceptsSeveralDesigns(Command command) {
    return command == Command::taper || command == Command::stress || command == Command::report ||
           command == Command::compare || command == Command::summary;
}

void checkReportOutput(const Options& options) {
    if (options.outputPath.empty()) throw UsageError("report demande -o FICHE.pdf, .svg ou .png");
    if (!reportFormatOf(options.outputPath))
        throw UsageError("extension inconnue pour -o (.pdf, .svg ou .png) : " + options.outputPath);
    if (options.designPaths.size() > report::maxReportDesigns)
        throw UsageError("report prend au plus " + std::to_string(report::maxReportDesigns) + " fichiers de canne");
}

int parseWholeBetween(const std::string& text, const std::string& option, int lowest, int highest,
                      const std::string& unit) {
    const int value = parseWhole(text, option);
    if (value < lowest || value > highest)
        throw UsageError(option + " doit être entre " + std::to_string(lowest) + " et " + std::to_string(highest) +
                         unit);
    return value;
}

float parseLineWeight(const std::string& text, const std::string& option) {
    if (!isDecimalNumber(text)) throw UsageError("valeur incorrecte pour " + option + " : " + text);
    const long double typed = textToNumber(text);
    if (!(typed > 0) || typed > std::numeric_limits<float>::max() || storeFloat(typed) == 0)
        throw UsageError(option + " doit être un poids positif (g/cm) : " + text);
    return storeFloat(typed);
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
    else if (first == "report") options.command = Command::report;
    else if (first == "compare") options.command = Command::compare;
    else if (first == "deflect") options.command = Command::deflect;
    else if (first == "convert") options.command = Command::convert;
    else if (first == "summary") options.command = Command::summary;
    else throw UsageError("commande inconnue : " + first);

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.command = Command::help;
            return options;
        }
        if (argument.rfind("--", 0) != 0 && argument != "-o") {
            if (!options.designPaths.empty() && !acceptsSeveralDesigns(options.command))
                throw UsageError("argument en trop : " + argument);
            options.designPaths.push_back(argument);
            continue;
        }
        if (options.command == Command::deflect && takeDeflectFlag(argument, options)) continue;
        const bool converting = options.command == Command::convert;
        if (argument == "--keep-positions" && converting) {
            options.changes.keepPositions = true;
            continue;
        }
        if (argument == "--force" && converting) {
            options.force = true;
            continue;
        }
        if (i + 1 >= arguments.size()) throw UsageError("valeur manquante après " + argument);
        const std::string& value = arguments[++i];
        if (options.command == Command::deflect && takeDeflectOption(argument, value, options)) continue;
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
        } else if (argument == "--profile" && (options.command == Command::stress || converting)) {
            options.profilePath = value;
        } else if (argument == "--write" && (options.command == Command::stress || converting)) {
            options.writePath = value;
        } else if (argument == "--length" && converting) {
            options.changes.rodLength = static_cast<int16_t>(parseWholeBetween(value, argument, 1, maxRodLength, " cm"));
        } else if (argument == "--line-weight" && converting) {
            options.changes.lineWeight = parseLineWeight(value, argument);
        } else if (argument == "--line-length" && converting) {
            options.changes.lineLength =
                static_cast<int16_t>(parseWholeBetween(value, argument, 0, std::numeric_limits<int16_t>::max(), " cm"));
        } else if (argument == "--ferrule-position" && converting) {
            options.changes.ferrulePosition = static_cast<int16_t>(parseWholeBetween(value, argument, 0, maxRodLength, " cm"));
        } else if (argument == "--sort" && options.command == Command::summary) {
            options.sortColumn = value;
        } else if (argument == "--profile-png" && options.command == Command::plot) {
            options.profilePng = value;
        } else if (argument == "--stress-png" && options.command == Command::plot) {
            options.stressPng = value;
        } else if (argument == "--scale" && options.command == Command::plot) {
            options.scale = parseWhole(value, argument);
            if (options.scale != 1 && options.scale != 2) throw UsageError("--scale vaut 1 ou 2");
        } else if ((argument == "-o" || argument == "--output") && options.command == Command::report) {
            options.outputPath = value;
        } else if (argument == "--paper" && options.command == Command::report) {
            if (value == "a4") options.paper = Paper::a4;
            else if (value == "letter") options.paper = Paper::letter;
            else throw UsageError("format de papier inconnu : " + value);
        } else {
            throw UsageError("option inconnue : " + argument);
        }
    }
    if (options.designPaths.empty()) throw UsageError("fichier de canne manquant");
    options.designPath = options.designPaths.front();
    if (options.command == Command::stress && options.designPaths.size() > 1 && !options.writePath.empty())
        throw UsageError("--write ne prend qu'un fichier de canne");
    if (options.command == Command::compare && options.designPaths.size() < 2)
        throw UsageError("compare demande au moins deux fichiers de canne");
    if (options.command == Command::report) checkReportOutput(options);
    if (options.command == Command::stress && options.profilePath.empty())
        throw UsageError("stress demande --profile");
    if (options.command == Command::convert && options.writePath.empty()) throw UsageError("convert demande --write");
    if (options.command == Command::plot && options.profilePng.empty() && options.stressPng.empty())
        throw UsageError("plot demande --profile-png ou --stress-png");
    if (options.command == Command::deflect) checkDeflectOptions(options);
    return options;
}

}  // namespace kalmor::calc
