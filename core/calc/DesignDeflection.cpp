#include "core/calc/DesignDeflection.h"

#include "core/calc/LoadModel.h"
#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {

// The taper calculation's weight of the centimetre ending at i.
float segmentWeightOf(const RodDesign& design, int i) {
    const SegmentWeight weight = segmentWeight(design, i);
    float stored = storeFloat(weight.solid);
    stored = storeFloat(stored + weight.varnish);
    if (design.hollowStart != 0 && i >= design.hollowStart) stored = storeFloat(stored - weight.bore);
    return stored;
}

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

deflection::DeflectionInput deflectionInputOf(const RodDesign& design, const DeflectionSettings& settings) {
    deflection::DeflectionInput input;
    const int length = design.rodLength;
    for (int i = 0; i <= length; ++i) input.diameters.push_back(design.taperProfile.valueOr0(i));
    if (design.hollowStart != 0 && design.minWall != 0)
        input.bore = {static_cast<double>(design.hollowStart), design.minWall / 10.0, design.maxWall / 10.0};
    if (settings.selfWeight) {
        input.segmentWeights.assign(static_cast<std::size_t>(length) + 1, 0.0);
        for (int i = 1; i <= length; ++i) input.segmentWeights[static_cast<std::size_t>(i)] = segmentWeightOf(design, i);
        input.pointLoads = fittingsOf(design);
    }
    input.modulus = settings.modulus;
    input.clamp = settings.clamp ? *settings.clamp : topOfGrip(design);
    input.sectionConstant = static_cast<double>(sectionConstant);
    return input;
}

}  // namespace kalmor
