#include "core/calc/DesignDeflection.h"

#include "core/calc/LoadModel.h"
#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

// The guides and the ferrule as the load model places them, the line left out.
std::vector<deflection::PointLoad> fittingsOf(const RodDesign& design) {
    RodDesign withoutLine = design;
    withoutLine.lineWeight = 0;
    withoutLine.lineLength = 0;
    FloatTable loads;
    buildPointLoads(withoutLine, loads);
    std::vector<deflection::PointLoad> fittings;
    for (int i = 0; i <= loads.upperBound(); ++i)
        if (loads[i] != 0) fittings.push_back({static_cast<double>(i), loads[i]});
    return fittings;
}

}  // namespace

double topOfGrip(const RodDesign& design) {
    if (design.handleLength == 0) return design.rodLength;
    return design.rodLength - design.reelSeatLength - design.handleLength;
}

deflection::RodBody rodBodyOf(const RodDesign& design) {
    deflection::RodBody rod;
    const int length = design.rodLength;
    for (int i = 0; i <= length; ++i) rod.profile.push_back({static_cast<double>(i), design.taperProfile.valueOr0(i)});
    if (design.hollowStart != 0 && design.minWall != 0)
        rod.bore = {static_cast<double>(design.hollowStart), design.minWall / 10.0, design.maxWall / 10.0};
    rod.caneDensity = design.caneDensity;
    rod.varnishWeight = design.varnishWeight;
    rod.pointLoads = fittingsOf(design);
    return rod;
}

deflection::RodBody rodBodyOf(const RodDesign& design, const std::vector<deflection::ProfilePoint>& measuredProfile) {
    deflection::RodBody rod = rodBodyOf(design);
    if (!measuredProfile.empty()) rod.profile = measuredProfile;
    return rod;
}

deflection::DeflectionInput deflectionInputOf(const RodDesign& design, const DeflectionSettings& settings) {
    deflection::DeflectionInput input;
    input.rod = rodBodyOf(design, settings.measuredProfile);
    if (!settings.selfWeight) {
        input.rod.caneDensity = 0;
        input.rod.varnishWeight = 0;
        input.rod.pointLoads.clear();
    }
    input.modulus = settings.modulus;
    input.clamp = settings.clamp ? *settings.clamp : topOfGrip(design);
    return input;
}

}  // namespace kalmor
