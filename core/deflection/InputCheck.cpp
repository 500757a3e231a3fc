#include "core/deflection/InputCheck.h"

#include <cmath>
#include <string>

namespace kalmor::deflection {
namespace {

constexpr double largestDiameter = 100;  // cm

void require(bool condition, const std::string& message) {
    if (!condition) throw Unbendable(message);
}

bool allFinite(const std::vector<double>& values) {
    for (const double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

bool allAtLeastZero(const std::vector<double>& values) {
    for (const double value : values)
        if (!(value >= 0)) return false;
    return true;
}

}  // namespace

void checkDeflectionInput(const DeflectionInput& input) {
    const auto& d = input.diameters;
    require(d.size() >= 2 && allFinite(d), "profil de la canne inutilisable");
    const double length = static_cast<double>(d.size() - 1);
    require(std::isfinite(input.clamp) && input.clamp > 0 && input.clamp <= length,
            "encastrement hors de la canne");
    require(std::isfinite(input.modulus) && input.modulus > 0, "le module d'élasticité doit être positif");
    require(std::isfinite(input.sectionConstant) && input.sectionConstant > 0, "constante de section non positive");
    const auto lastInFreeLength = static_cast<std::size_t>(std::ceil(input.clamp));
    for (std::size_t cm = 0; cm <= lastInFreeLength; ++cm) {
        require(d[cm] > 0, "diamètre nul à " + std::to_string(cm) + " cm de la pointe");
        // A design whose numbers make a trunk of it bends in no time worth waiting for.
        require(d[cm] <= largestDiameter, "diamètre de plus d'un mètre à " + std::to_string(cm) + " cm de la pointe");
    }
    require(input.segmentWeights.empty() || input.segmentWeights.size() == d.size(), "poids de la canne incomplets");
    // The rod bends down under weights that pull down: a weight below zero (a
    // negative density or wall) is no rod.
    require(allFinite(input.segmentWeights) && allAtLeastZero(input.segmentWeights), "poids de la canne inutilisables");
    for (const PointLoad& load : input.pointLoads)
        require(std::isfinite(load.position) && std::isfinite(load.grams) && load.grams >= 0,
                "charge ponctuelle inutilisable");
    const Bore& bore = input.bore;
    require(std::isfinite(bore.start) && std::isfinite(bore.minWall) && std::isfinite(bore.maxWall) &&
                bore.minWall >= 0 && bore.maxWall >= 0,
            "évidement inutilisable");
}

}  // namespace kalmor::deflection
