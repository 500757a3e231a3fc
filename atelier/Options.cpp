#include "atelier/Options.h"

#include <charconv>
#include <stdexcept>

namespace kalmor::atelier {

const char* const usageText =
    "Usage : kalmor-atelier [DOSSIER] [--port N] [--listen ADRESSE] [--open]\n"
    "        kalmor-atelier --help | --version\n"
    "\n"
    "Démarre l'atelier de KALMOR V : une page web locale où l'on dessine la canne en\n"
    "tirant sa courbe de contraintes, sur les fichiers .klr du DOSSIER (le dossier\n"
    "courant par défaut). L'adresse à ouvrir s'affiche au démarrage ; Ctrl-C arrête.\n"
    "\n"
    "  --port N           le port (8640 par défaut ; 0 en choisit un libre)\n"
    "  --listen ADRESSE   écouter sur une autre adresse que 127.0.0.1 (déconseillé)\n"
    "  --open             ouvrir la page dans le navigateur par défaut (xdg-open)\n";

namespace {

int portOf(const std::string& text) {
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        throw std::invalid_argument("Port invalide : " + text + " (de 0 à 65535).");
    return port;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool directoryGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(argument + " attend une valeur.");
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") options.help = true;
        else if (argument == "--version") options.version = true;
        else if (argument == "--open") options.openBrowser = true;
        else if (argument == "--port") options.port = portOf(value());
        else if (argument == "--listen") options.address = value();
        else if (argument.starts_with("-")) throw std::invalid_argument("Option inconnue : " + argument);
        else if (directoryGiven) throw std::invalid_argument("Un seul dossier : " + argument + " en trop.");
        else {
            options.directory = argument;
            directoryGiven = true;
        }
    }
    return options;
}

}  // namespace kalmor::atelier
