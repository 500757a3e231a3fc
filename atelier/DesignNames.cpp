#include "atelier/DesignNames.h"

#include <algorithm>

#include "atelier/Refusal.h"
#include "core/fileformats/FileNames.h"
#include "platform/Cp850.h"

namespace kalmor::atelier {
namespace {

// The longest name a file system takes, in bytes of UTF-8.
constexpr std::size_t longestName = 255;

[[noreturn]] void refuse(const std::string& message) { throw Refusal(http_status::badRequest, message); }

bool endsWithDesignExtension(const std::string& name) {
    const std::string extension = "." + std::string(designExtension);
    if (name.size() <= extension.size()) return false;
    return std::equal(extension.begin(), extension.end(), name.end() - static_cast<long>(extension.size()),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

}  // namespace

void checkNameToOpen(const std::string& name) {
    if (name.empty()) refuse("Le nom du fichier est vide.");
    if (name.size() > longestName) refuse("Le nom du fichier est trop long.");
    if (name.find_first_of("/\\") != std::string::npos)
        refuse("Le nom « " + name + " » n'est pas celui d'un fichier du dossier : pas de chemin.");
    if (name.front() == '.') refuse("Le nom « " + name + " » commence par un point.");
    if (name.find_first_of("*?") != std::string::npos) refuse("Le nom « " + name + " » contient * ou ?.");
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }))
        refuse("Le nom du fichier contient un caractère de contrôle.");
    if (utf8FromCp850(cp850(name)) != name)
        refuse("Le nom « " + name + " » contient un caractère que les fichiers de canne n'ont pas.");
    if (!endsWithDesignExtension(name)) refuse("Le nom « " + name + " » n'est pas celui d'un fichier .klr.");
}

std::string nameToSaveAs(const std::string& typed) {
    if (typed.empty()) refuse("Le nom du fichier est vide.");
    const std::string name = withExtension(typed, designExtension);
    checkNameToOpen(name);
    return name;
}

}  // namespace kalmor::atelier
