#include "core/deflection/DeflectionInput.h"

namespace kalmor::deflection {

std::vector<ProfilePoint> wholeCentimetreProfile(const std::vector<double>& diameters) {
    std::vector<ProfilePoint> profile;
    profile.reserve(diameters.size());
    for (std::size_t cm = 0; cm < diameters.size(); ++cm) profile.push_back({static_cast<double>(cm), diameters[cm]});
    return profile;
}

}  // namespace kalmor::deflection
