#include "core/deflection/InputCheck.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace kalmor::deflection {
namespace {

constexpr double largestDiameter = 100;  // cm

// The message is made only for a refusal: the checks run for every rod solved.
void require(bool condition, const char* message) {
    if (!condition) throw Unbendable(message);
}

std::string positionText(double position) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", position);
    return text;
}

}  // namespace

void checkRodBody(const RodBody& rod) {
    const auto& profile = rod.profile;
    require(profile.size() >= 2, "profil de la canne inutilisable");
    for (std::size_t k = 0; k < profile.size(); ++k) {
        require(std::isfinite(profile[k].position) && std::isfinite(profile[k].diameter), "profil de la canne inutilisable");
        require(k > 0 ? profile[k].position >= profile[k - 1].position : profile[k].position == 0,
                "profil de la canne inutilisable : positions hors d'ordre");
    }
    require(rod.length() > 0, "profil de la canne inutilisable");
    require(std::isfinite(rod.caneDensity) && rod.caneDensity >= 0 && std::isfinite(rod.varnishWeight) &&
                rod.varnishWeight >= 0,
            "poids de la canne inutilisables");
    // The rod bends down under weights that pull down: a weight below zero is no rod.
    for (const PointLoad& load : rod.pointLoads)
        require(std::isfinite(load.position) && std::isfinite(load.grams) && load.grams >= 0,
                "charge ponctuelle inutilisable");
    const Bore& bore = rod.bore;
    require(std::isfinite(bore.start) && std::isfinite(bore.minWall) && std::isfinite(bore.maxWall) &&
                bore.minWall >= 0 && bore.maxWall >= 0,
            "évidement inutilisable");
    require(bore.start <= 0 || (bore.minWall > 0 && bore.maxWall > 0), "évidement sans paroi");
}

void checkDeflectionInput(const DeflectionInput& input) {
    checkRodBody(input.rod);
    require(std::isfinite(input.clamp) && input.clamp > 0 && input.clamp <= input.rod.length(),
            "encastrement hors de la canne");
    require(std::isfinite(input.modulus) && input.modulus > 0, "le module d'élasticité doit être positif");
    // Every point up to the first at or past the clamp carries the free length.
    for (const ProfilePoint& point : input.rod.profile) {
        if (!(point.diameter > 0))
            throw Unbendable("diamètre nul à " + positionText(point.position) + " cm de la pointe");
        // A design whose numbers make a trunk of it bends in no time worth waiting for.
        if (!(point.diameter <= largestDiameter))
            throw Unbendable("diamètre de plus d'un mètre à " + positionText(point.position) + " cm de la pointe");
        if (point.position >= input.clamp) break;
    }
}

}  // namespace kalmor::deflection
