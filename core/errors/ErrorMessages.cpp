#include "core/errors/ErrorMessages.h"

#include <map>

namespace kalmor {

std::string runtimeErrorMessage(int16_t code) {
    static const std::map<int16_t, std::string> messages = {
        {2, "Erreur de syntaxe."},
        {3, "Return sans GOSUB."},
        {4, "Données épuisées."},
        {5, "Appel de fonction interdit."},
        {6, "Dépassement de capacité."},
        {7, "Mémoire insuffisante."},
        {9, "Indice en dehors des limites."},
        {10, "Cette définition existe déjà."},
        {11, "Division par zéro."},
        {13, "Types incompatibles."},
        {14, "Espace pour chaînes saturé."},
        {16, "Formule de chaîne trop complexe."},
        {19, "RESUME absent."},
        {20, "RESUME sans erreur."},
        {24, "Délai d'attente du périphérique écoulé."},
        {25, "Défaillance du périphérique."},
        {27, "Attente papier."},
        {39, "CASE ELSE attendu."},
        {40, "Variable requise."},
        {50, "Débordement de champ avec FIELD."},
        {51, "Erreur interne."},
        {52, "Nom ou numéro de fichier incorrect."},
        {53, "Fichier non trouvé."},
        {54, "Mode d'accès au fichier incorrect."},
        {55, "Fichier déjà ouvert."},
        {56, "Instruction FIELD active."},
        {57, "Erreur d'entrée/sortie sur périphérique."},
        {58, "Ce fichier existe déjà."},
        {59, "Longueur d'enregistrement incorrecte."},
        {61, "Disque saturé."},
        {62, "Entrée hors des limites du fichier."},
        {63, "Numéro d'enregistrement incorrect."},
        {64, "Nom de fichier incorrect."},
        {67, "Trop de fichier."},
        {68, "Périphérique non disponible."},
        {69, "Dépassement de capacité du tampon de communication."},
        {70, "Accès refusé."},
        {71, "Disque non prêt."},
        {72, "Disque défectueux."},
        {73, "Caractéristique avancée non disponible."},
        {74, "REANAME sur disque différent."},
        {75, "Erreur de chemin d'accès/d'accès au fichier."},
        {76, "Chemin d'accès introuvable."},
    };
    const auto found = messages.find(code);
    return found == messages.end() ? std::string{} : found->second;
}

std::string programErrorMessage(int16_t code) {
    static const std::map<int16_t, std::string> messages = {
        {1, "La longueur de la canne est égale à zéro."},
        {2, "La courbe de contrainte n'a pas la même longueur que la canne."},
        {3, "La contrainte au talon ne peut pas être nulle."},
        {4, "La longueur du profil est différente de la longueur de la canne."},
        {5, "Le diamètre de la canne au scion ne peut pas être nul."},
        {6, "Le diamètre de la canne au talon ne peut pas être nul."},
        {7, "La contrainte au scion ne peut pas être nulle."},
    };
    const auto found = messages.find(code);
    return found == messages.end() ? std::string{} : found->second;
}

}  // namespace kalmor
